/*
 * Lets the player dress the figure from three icons, each of which opens its own panel in place of
 * the last. A press either opens a panel or picks a hairband, while hair and dresses come back
 * through the callbacks of their lists. All three kinds of choice end in choose(), which writes
 * the key into the shared look, redraws the doll and may set off a reaction.
 */
#include "levels/level4/Level4_B.h"

#include <array>

#include "levels/common/HairShine.h"
#include "levels/level4/Outfit.h"

namespace marivelle::level4 {
namespace {

constexpr PanelStyle hairPanel{.panel = "HairPannel_Level4", .mask = "MaskMC_Level4", .slideSeconds = 0.3};
constexpr PanelStyle dressPanel{.panel = "DressPannel_Level4", .mask = "MaskMC_Level4", .slideSeconds = 0.3};
constexpr Point listStart{550.35, 213.15};

/// Of seven draws, the other three leave her as she is. "admire" lasts until the next reaction.
constexpr std::array reactions{"happy", "thumbsUp", "admire", "sad"};

}  // namespace

Level4_B::Level4_B(LevelScene& level, Look& look)
    : StepScreen(level, "Level4_B"), look_(look), figure_(at("char")), doll_(figure_, outfit(look)) {
    scope.afterFrames(5, [this] { decideFirstAction(); });
    scope.onPress([this](const PointerEvent& event) { onPress(event); });
    scope.on(at("btnNext"), PointerAction::tap, [this](const PointerEvent&) {
        playEffects("click");
        this->level.createEndScreen();
    });
}

void Level4_B::decideFirstAction() {
    // The tweens start together but last 0.5, 0.7 and 1 second, so the icons settle one after
    // another.
    scope.tween(at("hairIcon"), 0.5, {.y = 750}, Ease::backOut);
    scope.tween(at("hairbandIcon"), 0.7, {.y = 750}, Ease::backOut);
    scope.tween(at("dressIcon"), 1, {.y = 750}, Ease::backOut);
    scope.tween(at("btnNext"), 1, {.x = 447.05}, Ease::backOut);
}

void Level4_B::onPress(const PointerEvent& event) {
    // A press on the icon whose panel is already open does not build that panel again.
    if (event.name().ends_with("Icon") && event.name() != openIcon_) return open(event.name());
    if (hairbands_ && hairbands_->offers(event.target)) choose(look_.currentHairband, event.name());
}

void Level4_B::open(const std::string& icon) {
    openIcon_ = icon;
    // Both are dropped whichever icon was pressed, so no more than one panel is open at a time.
    list_.reset();
    hairbands_.reset();
    if (icon == "hairbandIcon") {
        hairbands_ = makeView<SidePanel>(*this, "HairbandPannel_Level4");
    } else if (icon == "hairIcon") {
        list_ = makeView<ItemPanel>(*this, hairPanel, ItemList{"ScrollMC_Level4", listStart},
                                    [this](const std::string& key) {
                                        // The shine plays only for a new style, as choose()
                                        // returns false for the one she wears.
                                        if (choose(look_.currentHair, key)) shineHair(scope, figure_, key);
                                    });
    } else {
        list_ = makeView<ItemPanel>(*this, dressPanel, ItemList{"ScrollMC2_Level4", listStart},
                                    [this](const std::string& key) { choose(look_.currentDress, key); });
    }
}

bool Level4_B::choose(std::string& worn, const std::string& key) {
    if (worn == key) {
        playEffects("error_sound");
        return false;
    }
    playEffects("object_selected");
    // This writes straight into look_, so it has to happen before the doll is refreshed.
    worn = key;
    doll_.refresh();
    react();
    fx.playRandomExp();
    return true;
}

void Level4_B::react() {
    const auto draw = static_cast<std::size_t>(random().whole(0, 6));
    // Draws 0 to 3 pick a reaction and 4 to 6 fall outside the array. A 2 drawn while she is still
    // at "admire" does nothing either, so that pose is not started over.
    if (draw < reactions.size() && figure_.label() != reactions[draw]) figure_.gotoAndPlay(reactions[draw]);
}

}  // namespace marivelle::level4
