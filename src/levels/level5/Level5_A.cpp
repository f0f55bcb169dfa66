#include "levels/level5/Level5_A.h"

#include <algorithm>

namespace marivelle::level5 {
namespace {

constexpr TrayPage pages[]{{"ObjectGroup1_Level5A", {0, 690}},
                           {"ObjectGroup2_Level5A", {0, 690}},
                           {"ObjectGroup3_Level5A", {0, 690}}};

struct Category {
    std::string_view button;
    std::string RoyalLook::*choice;
    ItemList list;
    bool closeUp = false;
    Rect sparkleArea = Effects::figureArea;
    std::size_t sparkleCap = 30;
};

constexpr std::array<Category, 7> categories{{
    {"btnRoyalDress", &RoyalLook::dress, {"ScrollMC_RoyalDress_Level5A", {0, -205}, 215}},
    {"btnRoyalHair",
     &RoyalLook::hair,
     {"ScrollMC_RoyalHair_Level5A", {0, -210}, 215},
     true,
     {130, 180, 250, 270},
     15},
    {"btnRoyalCrown",
     &RoyalLook::crown,
     {"ScrollMC_RoyalCrown_Level5A", {0, 200}, 200},
     true,
     {130, 250, 250, 100},
     15},
    {"btnRoyalNecklace",
     &RoyalLook::necklace,
     {"ScrollMC_RoyalNecklace_Level5A", {0, -30}, 200},
     true,
     {175, 600, 145, 100},
     10},
    {"btnRoyalEarring",
     &RoyalLook::earring,
     {"ScrollMC_RoyalEarring_Level5A", {0, -10}, 210},
     true,
     {150, 450, 220, 150},
     15},
    {"btnRoyalShoe",
     &RoyalLook::shoe,
     {"ScrollMC_RoyalShoe_Level5A", {0, 10}, 215},
     false,
     {160, 620, 160, 70},
     10},
    {"btnRoyalProp", &RoyalLook::prop, {"ScrollMC_RoyalProp_Level5A", {0, 210}, 210}},
}};

const Category* categoryOf(std::string_view button) {
    const auto* found = std::ranges::find(categories, button, &Category::button);
    return found == categories.end() ? nullptr : found;
}

/// The pose for "RoyalProp_1" and so on.
std::string_view poseWith(const std::string& prop) {
    constexpr std::array poses{"telephone", "ukulele", "fan", "parasol"};
    return poses.at(prop.back() - '1');
}

constexpr Point hairSparkles[]{{145, 375}, {195, 275}, {220, 355}, {300, 320}, {350, 380}};
constexpr std::pair<std::string_view, double> risingButtons[]{
    {"btnRoyalDress", 0.5}, {"btnRoyalHair", 0.7}, {"btnRoyalCrown", 1}};
constexpr double buttonY = 52.55;

}  // namespace

Level5_A::Level5_A(LevelScene& level, RoyalLook& look)
    : RoyalScreen(level, "Level5_A"),
      look_(look),
      figure_(at("char.figure")),
      doll_(figure_, look),
      normalPlace_(at("char").position()) {
    layTray(pages);
    raiseButtons();
    scope.onCue(figure_, "done", [this](Clip&) { resetChar(); });
    for (const char* effect : {"guitar", "stopGuitar", "flap"}) {
        scope.onCue(figure_, effect, [this, effect](Clip&) { playEffects(effect); });
    }
}

void Level5_A::raiseButtons() {
    for (const auto& [name, seconds] : risingButtons) {
        const ClipPtr button = page().at(name).share();
        button->y = 200;
        scope.afterFrames(5, [this, button, seconds = seconds] {
            scope.tween(*button, seconds, {.y = buttonY}, Ease::backOut);
        });
    }
}

void Level5_A::tapped(const std::string& name) {
    const Category* tappedCategory = categoryOf(name);
    if (tappedCategory == nullptr) return;
    pulse.stop();
    playEffects("click");
    if (name != category()) openList(name, tappedCategory->list);
    const To closeUp{.x = 205, .y = 1140, .scale = 2.7};
    const To whole{.x = normalPlace_.x, .y = normalPlace_.y, .scale = 1};
    scope.tween(at("char"), 0.1, tappedCategory->closeUp ? closeUp : whole, Ease::cubicOut);
}

void Level5_A::choose(const std::string& key) {
    const Category& open = *categoryOf(category());
    if (look_.*open.choice == key) return playEffects("error_sound");
    playEffects("object_selected");
    resetChar();
    look_.*open.choice = key;
    open.choice == &RoyalLook::prop ? figure_.gotoAndPlay(poseWith(key)) : showChoice();
    pulsePast(open.button);
    fx.playRandomExp();
}

void Level5_A::showChoice() {
    doll_.refresh();
    const Category& open = *categoryOf(category());
    if (open.choice == &RoyalLook::hair) {
        for (const Point point : hairSparkles) fx.playOnce("Hair_Sparkle_Level5", point);
    } else {
        sparkle({-6, 6}, {-8, 6});
    }
    if (open.closeUp || --choicesToReaction_ > 0) return;
    choicesToReaction_ = random().whole(1, 5);
    if (open.choice == &RoyalLook::shoe) return figure_.gotoAndPlay("shoes");
    figure_.gotoAndPlay(random().whole(0, 1) == 0 ? "happy" : "thumbsUp");
}

void Level5_A::resetCategory() {
    if (const Category* open = categoryOf(category())) look_.*open->choice = RoyalLook{}.*open->choice;
    doll_.refresh();
    resetChar();
}

void Level5_A::resetChar() {
    playEffects("stopGuitar");
    if (figure_.label() != "normal") figure_.gotoAndPlay("normal");
    look_.prop.clear();
}

RoyalScreen::SparkleRegion Level5_A::sparkleRegion() const {
    const Category* open = categoryOf(category());
    return open == nullptr ? SparkleRegion{} : SparkleRegion{open->sparkleArea, open->sparkleCap};
}

}  // namespace marivelle::level5
