/*
 * Dresses her from seven lists spread over three tray pages. A tap on a category button opens its
 * list and moves the camera-like close-up, and a pick from the list goes to choose(), which writes
 * it into the look and then refreshes the doll or plays a prop's pose. The figure's own cues play
 * sounds and call resetChar() when a reaction ends. A prop lasts just as long as her play with it,
 * unlike the clothes.
 */
#include "levels/level5/Level5_A.h"

namespace marivelle::level5 {
namespace {

constexpr TrayPage pages[]{{"ObjectGroup1_Level5A", {0, 690}},
                           {"ObjectGroup2_Level5A", {0, 690}},
                           {"ObjectGroup3_Level5A", {0, 690}}};

// The number after each button is its tray page, and worn is bound to a field of the look, so a
// choice is stored there directly. The last value is what reset() writes back.
std::vector<Category> categoriesOf(const LevelScene& level, RoyalLook& look) {
    return {
        {"btnRoyalDress", 1, listOf(level, "ScrollMC_RoyalDress_Level5A", -205, 215), look.dress,
         defaultDress},
        {"btnRoyalHair", 1, listOf(level, "ScrollMC_RoyalHair_Level5A", -210, 215), look.hair, defaultHair},
        {"btnRoyalCrown", 1, listOf(level, "ScrollMC_RoyalCrown_Level5A", 200, 200), look.crown, ""},
        {"btnRoyalNecklace", 2, listOf(level, "ScrollMC_RoyalNecklace_Level5A", -30, 200), look.necklace, ""},
        {"btnRoyalEarring", 2, listOf(level, "ScrollMC_RoyalEarring_Level5A", -10, 210), look.earring, ""},
        {"btnRoyalShoe", 3, listOf(level, "ScrollMC_RoyalShoe_Level5A", 10, 215), look.shoe, defaultShoe},
        {"btnRoyalProp", 3, listOf(level, "ScrollMC_RoyalProp_Level5A", 210, 210), look.prop, ""}};
}

// True for hair, crown, necklace and earrings, which are too small to judge on the whole figure.
bool needsCloseUp(std::string_view button) {
    return button != "btnRoyalDress" && button != "btnRoyalShoe" && button != "btnRoyalProp";
}

/// The pose that she strikes with each prop.
constexpr std::pair<std::string_view, std::string_view> propPoses[]{{"RoyalProp_1", "telephone"},
                                                                    {"RoyalProp_2", "ukulele"},
                                                                    {"RoyalProp_3", "fan"},
                                                                    {"RoyalProp_4", "parasol"}};

/// A prop that has none leaves her standing as she is.
std::string_view poseWith(std::string_view prop) {
    // "RoyalProp_3" gives "fan", for example.
    for (const auto& [key, pose] : propPoses) {
        if (key == prop) return pose;
    }
    return "normal";
}

constexpr Point hairSparkles[]{{145, 375}, {195, 275}, {220, 355}, {300, 320}, {350, 380}};
constexpr std::pair<std::string_view, double> risingButtons[]{
    {"btnRoyalDress", 0.5}, {"btnRoyalHair", 0.7}, {"btnRoyalCrown", 1}};

}  // namespace

Level5_A::Level5_A(LevelScene& level, RoyalLook& look)
    : RoyalScreen(level, "Level5_A", pages, categoriesOf(level, look), EarlyTap::chooses),
      look_(look),
      figure_(at("char.figure")),
      doll_(figure_, look.slots()),
      normalPlace_(at("char").position()) {
    raiseButtons();
    // Reactions and prop poses signal their own end, which puts her back to normal.
    scope.onCue(figure_, "done", [this](Clip&) { resetChar(); });
    for (const char* effect : {"guitar", "stopGuitar", "flap"}) {
        scope.onCue(figure_, effect, [this, effect](Clip&) { playEffects(effect); });
    }
}

void Level5_A::raiseButtons() {
    for (const auto& [name, seconds] : risingButtons) {
        const ClipPtr button = tray.page().at(name).share();
        // The resting height is copied here, before the button is moved to 200 below; read any
        // later, it would be 200 and the button would not travel.
        scope.afterFrames(5, [this, button, y = button->y, seconds = seconds] {
            scope.tween(*button, seconds, {.y = y}, Ease::backOut);
        });
        button->y = 200;
    }
}

void Level5_A::tapped(const std::string& name) {
    const Category* picked = category(name);
    if (picked == nullptr) return;
    pulse.stop();
    playEffects("click");
    if (!isOpen(*picked)) open(*picked);
    // A tap on the crown enlarges her 2.7 times, and a tap on the shoes then returns her to the
    // place noted in the constructor.
    const To closeUp{.x = 205, .y = 1140, .scale = 2.7};
    const To whole{.x = normalPlace_.x, .y = normalPlace_.y, .scale = 1};
    scope.tween(at("char"), 0.1, needsCloseUp(name) ? closeUp : whole, Ease::cubicOut);
}

void Level5_A::choose(const std::string& key) {
    const Category& picked = *current();
    // Wearing the same thing already counts as a mistake and changes nothing.
    if (picked.worn == key) return playEffects("error_sound");
    playEffects("object_selected");
    // Must come before the new value is stored, because it clears the prop and would wipe one just
    // chosen.
    resetChar();
    picked.worn = key;
    // A prop shows through the figure's pose, so the doll is not refreshed for it.
    picked.button == "btnRoyalProp" ? figure_.gotoAndPlay(poseWith(key)) : showChoice(picked.button);
    pulseOn();
    fx.playRandomExp();
}

void Level5_A::showChoice(std::string_view button) {
    doll_.refresh();
    if (button == "btnRoyalHair") {
        for (const Point point : hairSparkles) fx.playOnce("Hair_Sparkle_Level5", point);
    } else {
        playEffects("sparkle_effect_1");
        sparkle();
    }
    // No reaction plays during a close-up, where her whole figure is out of view.
    if (needsCloseUp(button) || !reactionDue()) return;
    if (button == "btnRoyalShoe") return figure_.gotoAndPlay("shoes");
    // Both ends of the range can come up, so the two poses share the chance.
    figure_.gotoAndPlay(random().whole(0, 1) == 0 ? "happy" : "thumbsUp");
}

void Level5_A::reset(const Category& category) {
    category.worn = category.bare;
    doll_.refresh();
    resetChar();
}

void Level5_A::resetChar() {
    playEffects("stopGuitar");
    // If she already stands normally, her idle animation runs on instead of starting over.
    if (figure_.label() != "normal") figure_.gotoAndPlay("normal");
    // With the prop forgotten, the same one can be picked again without the error sound.
    look_.prop.clear();
}

Sparkles Level5_A::sparklesFor(std::string_view button) const {
    if (button == "btnRoyalHair") return {{130, 180, 250, 270}, 15};
    if (button == "btnRoyalCrown") return {{130, 250, 250, 100}, 15};
    if (button == "btnRoyalNecklace") return {{175, 600, 145, 100}, 10};
    if (button == "btnRoyalEarring") return {{150, 450, 220, 150}, 15};
    if (button == "btnRoyalShoe") return {{160, 620, 160, 70}, 10};
    // The dress and the props have no area of their own.
    return {};
}

}  // namespace marivelle::level5
