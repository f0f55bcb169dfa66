/*
 * Leads the child through a fixed recipe: offer() opens an item to presses, and the steps go on
 * either from the child's hand or from cues of the screen's clip. The dipper is used by a press on
 * the bowl, the blender by a release over it. finish() notes the mix in the look state and then
 * starts the level again.
 */
#include "levels/level2/MiniGame_Level2.h"

namespace marivelle::level2 {
namespace {

// Has neither item nor home: it is put into the hand by a cue, and dropped at the bowl instead of
// flying back.
constexpr Tool dipper{.symbol = "Ddipper_Level2"};
constexpr Tool blender{.item = "blender",
                       .symbol = "Dblender_Level2",
                       .home = {423.35, 723.55},
                       .away = Away::hidden,
                       .turn = -90};

}  // namespace

MiniGame_Level2::MiniGame_Level2(LevelScene& level, Look& look)
    : StepScreen(level, "MiniGame_Level2"), look_(look) {
    bringInBubble();
    at("honey").input = at("blender").input = Input::off;
    offer("fruitBowl");
    scope.onPress([this](const PointerEvent& event) { onPress(event); });
    scope.onRelease([this](const PointerEvent&) { onRelease(); });
}

// Does not close the item offered before. The step that uses an item up turns its input off
// itself.
void MiniGame_Level2::offer(std::string_view name) {
    pulse.stop();
    at(name).input = Input::self;
    pulse.start(at(name));
}

void MiniGame_Level2::onPress(const PointerEvent& event) {
    if (hand.flying()) return;
    if (hand.holds(dipper) && at("hitBowl").holds(event.position)) dip();
    if (hand.holds(blender)) putBlenderBack();
    // Items answer only an empty hand, so a press that misses the bowl leaves the dipper held and
    // opens nothing else.
    if (hand.tool() != nullptr) return;

    if (event.name() == "btnPrev") {
        playEffects("click");
        level.startLevel();
    } else if (event.name() == "fruitBowl") {
        // The bowl is never offered again, so the panel is made only once on this screen.
        event.target.input = Input::off;
        panel_ = makeView<SidePanel>(*this, "FruitPannel_Level2");
    } else if (panel_ && panel_->offers(event.target)) {
        chooseFruit(event.name());
    } else if (event.name() == "honey") {
        openHoney();
    } else if (event.name() == blender.item) {
        takeBlender();
    }
}

// The dipper outlasts a lifted finger: it leaves the hand only at a press on the bowl.
void MiniGame_Level2::onRelease() {
    if (!hand.holds(blender) || hand.flying()) return;
    // The blender's tip decides, not the finger, so the blender must itself be over the bowl.
    at("hitBowl").holds(hand.tipPoint()) ? blend() : putBlenderBack();
}

void MiniGame_Level2::chooseFruit(const std::string& key) {
    playEffects("object_selected");
    selectedFruit_ = key;
    at("bowl").gotoAndStop(key);
    fx.showSparkle({234.3, 444.65}, 2);
    // The panel stays open until the honey is pressed, so the child can still change the fruit.
    // The last choice counts.
    offer("honey");
}

void MiniGame_Level2::openHoney() {
    panel_.reset();
    pulse.stop();
    at("honey").input = Input::off;
    at("honey").gotoAndPlay(2);
    scope.onceCue(clip(), "attachDipper", [this] { hand.take(dipper, nullptr); });
}

void MiniGame_Level2::dip() {
    hand.drop();
    at("dipper1").gotoAndStop(2);
    scope.onceCue(clip(), "honey_drop", [this] { playEffects("honey_drop"); });
    scope.onceCue(clip(), "fillBowl", [this] { at("bowl.bowl").gotoAndPlay(2); });
    scope.onceCue(clip(), "bowlFilled", [this] { at("bowl").gotoAndStop(selectedFruit_ + "Mixture"); });
    // The blender opens only at this last cue, after the honey jar is back on its first frame.
    scope.onceCue(clip(), "honeyDroppingDone", [this] {
        at("honey").gotoAndStop(1);
        offer(blender.item);
    });
}

void MiniGame_Level2::takeBlender() {
    pulse.stop();
    hand.take(blender, &at(blender.item));
}

void MiniGame_Level2::putBlenderBack() {
    playEffects("drop");
    // Offered again only at the end of the flight, so it cannot be picked up on its way.
    hand.flyHome([this] { offer(blender.item); });
}

void MiniGame_Level2::blend() {
    hand.drop();
    at("blender1").gotoAndStop(2);
    // A very quick hand can get here before the honey has run in.
    at("bowl").gotoAndStop(selectedFruit_ + "Mixture");
    at("bowl.bowl").play();
    playEffects(blenderLoop.play);
    scope.onceCue(clip(), "mixturePrepared", [this] { finish(); });
}

void MiniGame_Level2::finish() {
    playEffects(blenderLoop.stop);
    at("blender1").remove();
    at(blender.item).visible = true;
    // Keeps a second mix from starting during the 20 frames before the level restarts.
    at(blender.item).input = Input::off;
    // The key's last character picks the pack: a key that ends in 3 gives "facial3". The key
    // cannot be unset here, since only chooseFruit offers the honey that leads to the blender.
    look_.currentFacial = std::string("facial") + selectedFruit_.back();
    scope.afterFrames(20, [this] { level.startLevel(); });
}

}  // namespace marivelle::level2
