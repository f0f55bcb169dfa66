/*
 * Runs the wardrobe in which the heroine's outfit is chosen. A press on a category button opens
 * that category, and a chosen item is worn through choose(). The overrides here then pick
 * sparkles, pose and sound by the button's name. Taps work the arrows, the reset and the close
 * button, and next() leaves for the following step from the last page.
 */
#include "levels/level3/Level3_A.h"

#include <algorithm>
#include <array>

namespace marivelle::level3 {
namespace {

constexpr std::array<TrayPage, 2> pages{{
    {"ObjectGroup1_Level3A", {0, trayY}},
    {"ObjectGroup2_Level3A", {0, trayY}},
}};

constexpr std::array<Point, 6> hairSparkles{
    {{200, 245}, {190, 180}, {215, 165}, {255, 170}, {270, 185}, {270, 250}}};

// The number after each button is its tray page, and the last value is what reset() puts back:
// nothing for the bag and the sunglasses, a default for the rest.
std::vector<Category> categoriesOf(Outfit& outfit) {
    return {
        {"btnDress", 1, {"ScrollMC_Dress_Level3A", {505, -225}, 182}, outfit.dress, defaultDress},
        {"btnShoe", 1, {"ScrollMC_Shoe_Level3A", {505, -9}, 195}, outfit.shoe, defaultShoe},
        {"btnBag", 1, {"ScrollMC_Bag_Level3A", {505, -35}, 195}, outfit.bag, ""},
        {"btnGlass", 2, {"ScrollMC_Glass_Level3A", {505, 63}, 220}, outfit.sunglass, ""},
        {"btnHair", 2, {"ScrollMC_Hair_Level3A", {505, -110}, 204}, outfit.hair, defaultHair},
    };
}

}  // namespace

Level3_A::Level3_A(LevelScene& level, Outfit& outfit)
    : OutfitScreen(level,
                   {.symbol = "Level3_A",
                    .pages = pages,
                    .panel = {.panel = "BackPannel_Level3", .mask = "MaskMC_Level3"},
                    .slidesOutToSwitch = false},
                   categoriesOf(outfit), 810),
      doll_(at("char"), outfit.slots()) {
    scope.onPress([this](const PointerEvent& event) { onDown(event); });
    scope.onTap([this](const PointerEvent& event) { onClick(event); });
}

// The art draws a bag in her hand's layer only if she carries it there. The sparkles are placed as soon as
// an item is chosen, so the doll first puts it on.
bool Level3_A::carriesBag() const {
    doll_.refresh();
    const std::vector<ClipPtr> parts = at("char").family();
    const auto hand = std::ranges::find(parts, "inHand", [](const ClipPtr& part) { return part->name; });
    // The hand may be absent from the list, so end() is ruled out before it is dereferenced.
    return hand != parts.end() && !(*hand)->at("bag").children().empty();
}

// A bag that is not in her hand falls through to the empty result, as a dress does.
Sparkles Level3_A::sparklesFor(std::string_view button) const {
    if (button == "btnShoe") return {{170, 630, 120, 65}, 10};
    if (button == "btnBag" && carriesBag()) return {{255, 415, 60, 50}, 15};
    if (button == "btnGlass") return {{180, 180, 95, 45}, 10};
    if (button == "btnHair") return {{175, 135, 110, 135}, 15};
    return {};
}

void Level3_A::resetChar() {
    Clip& heroine = at("char");
    // Starting "normal" again while it is already showing would make her jump back to its first
    // frame.
    if (heroine.label() != "normal") heroine.gotoAndPlay("normal");
}

// Needs an open category, since current() is dereferenced unchecked. Bags and sunglasses keep
// "thumbsUp", and shoes and hair each choose between two poses at random.
void Level3_A::giveExp() {
    const std::string_view button = current()->button;
    // With her arms spread, a bag in her hand would be behind the panel.
    std::string_view pose = button == "btnDress" ? "happy" : "thumbsUp";
    if (button == "btnShoe") pose = random().whole(1, 2) == 1 ? "shoes" : "happy";
    if (button == "btnHair") pose = random().whole(1, 2) == 1 ? "touchHair" : "happy";
    at("char").gotoAndPlay(pose);
    // Shoes are silent even with "happy", while hair is silent only with "touchHair".
    if (button != "btnShoe" && pose != "touchHair") playEffects("girl_laugh");
}

// Hair gets one effect at each fixed point, and the other categories use the shared highlight.
void Level3_A::highlight() {
    if (current()->button != "btnHair") return OutfitScreen::highlight();
    for (const Point point : hairSparkles) fx.playOnce("Hair_Sparkle_Level3", point);
    playEffects("sparkle_effect_1");
}

void Level3_A::onDown(const PointerEvent& event) {
    // category() gives null for a name that is no category's button, so presses elsewhere end
    // here.
    const Category* pressed = category(event.name());
    // During a turn the press may be on the page that is leaving.
    if (pressed != nullptr && !busy() && !tray.turning()) pick(*pressed);
}

void Level3_A::onClick(const PointerEvent& event) {
    if (tray.turning()) return;
    if (event.name() == "btnNext") return next();
    if (event.name() == "btnPrev") return prev();
    if (event.name() == "btnReset") return reset();
    if (event.name() != "btnClose") return;
    playEffects("click");
    closePanel();
}

// On page 1 this turns the tray, and both arrows come back only when the turn is over. On the last
// page the next step waits for the one-second tint to finish.
void Level3_A::next() {
    pulse.stop();
    playEffects("click");
    at("btnNext").visible = false;
    if (!tray.onLastPage()) return turnTo(2, [this] { showArrows(true, true); });
    removePanel();
    at("btnPrev").visible = false;
    scope.tween(clip(), 1, {.tint = Tint{.amount = 1}}).then([this] { level.startNextStep(); });
}

void Level3_A::prev() {
    playEffects("click");
    at("btnPrev").visible = false;
    // No callback is passed, so btnPrev stays hidden on the first page.
    turnTo(1, {});
}

void Level3_A::reset() {
    playEffects("click");
    // Only the open category is undone: with btnHair open her hair returns to "Hair_Default", but
    // a chosen dress stays. With none open, just the pose is reset.
    if (current() != nullptr) current()->worn = current()->bare;
    resetChar();
    showLook();
}

}  // namespace marivelle::level3
