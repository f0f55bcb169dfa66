/*
 * Runs two jobs side by side: brushing the pack onto her face and laying fruit slices on her eyes.
 * While nothing is mixed, a press on the bowl opens the mini game; after that the brush spreads
 * the mix on the screen's coat until the pack task is done. A fruit is chosen in a side panel,
 * carried to an eye and handed over to the head, which keeps the slice from then on.
 */
#include "levels/level2/PackStation.h"

namespace marivelle::level2 {
namespace {

constexpr std::array eyesHint{HintPicture{"Arrow_Level2", {144.6, 483.8}, 123.978},
                              HintPicture{"Arrow_Level2", {320.95, 483.7}, 56.7398}};

constexpr Tool packBrush{.item = "facepack.facepackBrush",
                         .symbol = "Dfacial_Level2",
                         .home = {147.5, 764.1},
                         .away = Away::hidden,
                         .turn = -50,
                         .hint = Hint::facepackHint_Level2,
                         .hintPictures = faceHint};
constexpr Tool eyeFruit{.item = "eyeFruit",
                        .symbol = "DeyeFruit_Level2",
                        .home = {336.9, 678.1},
                        .away = Away::unchanged,
                        .shrinks = true,
                        .homeOnRelease = true,
                        .hint = Hint::fruitOnEyeHint_Level2,
                        .hintPictures = eyesHint};

constexpr std::string_view bowlItem = "facepack";

}  // namespace

// The slices can be placed and dropped again and again, so they stay to do.
std::string_view PackStation::firstItem() const {
    return bowlItem;
}

// The pack task asks the coat itself, which belongs to the screen, so it counts as done when the
// child comes back from the wiping page with the pack still on.
PackStation::PackStation(Level2_A& owner)
    : SpaStation(owner),
      tasks_(owner, {{.tool = &packBrush,
                      .doneWhen = [&owner] { return owner.facePack.on(); },
                      .item = bowlItem,
                      .ends = {.chimes = false, .exclaims = true, .sendsHome = true}},
                     {.tool = &eyeFruit}}) {
    Clip& bowl = screen.item(bowlItem);
    bowl.gotoAndStop(look.currentFacial);
    // An unmixed bowl takes the press itself, which leads to the mini game. Once mixed, it has to
    // let presses through to the brush inside it.
    bowl.input = look.packMixed() ? Input::on : Input::self;
}

void PackStation::press(const PointerEvent& event) {
    if (event.name() == bowlItem && !look.packMixed()) return screen.level.createMiniGame();
    // The event gives the clip's own name, while packBrush.item is a path through the bowl, so the
    // two cannot be compared.
    if (event.name() == "facepackBrush") return takeBrush();
    if (event.name() == eyeFruit.item) return pressFruit();
    if (panel_ && panel_->offers(event.target)) return chooseFruit(event.name());
    head.touch(event.target);
}

void PackStation::takeBrush() {
    screen.take(packBrush).gotoAndStop(look.currentFacial);
    // A finished pack must not be started afresh when the brush is picked up again.
    if (screen.facePack.on()) return;
    head.at("facepack").gotoAndStop(look.currentFacial);
    screen.facePack.spreadWith(60);
}

void PackStation::pressFruit() {
    // The first press only opens the panel. Later ones pick up a slice, but not before a fruit is
    // chosen and the label has left "default".
    if (!panel_) {
        panel_ = makeView<SidePanel>(screen, "EyeFruitPannel_Level2");
    } else if (screen.item(eyeFruit.item).label() != "default") {
        head.clearFalling();
        screen.take(eyeFruit).gotoAndStop(look.currentEyeFruit);
    }
}

void PackStation::chooseFruit(const std::string& key) {
    screen.playEffects("object_selected");
    screen.item(eyeFruit.item).gotoAndStop(key);
    look.currentEyeFruit = key;
    screen.fx.showSparkle({324.4, 650});
    // Slices of the earlier fruit fall off, so the two eyes do not end up with different fruits.
    head.dropSlices();
}

void PackStation::move(const PointerEvent& event) {
    hand.holds(packBrush) ? brush(event.position) : offerSlice(event.position);
}

void PackStation::brush(Point pointer) {
    if (!hand.tip().touches(faceHit()) || !screen.facePack.brush(pointer)) return;
    tasks_.finish(packBrush);
}

void PackStation::offerSlice(Point pointer) {
    // Eye 1 is only assumed here and is checked on the next line: a pointer over neither eye gives
    // 1, fails hitEye2 and returns. An eye that has a slice takes no second one.
    const int eye = screen.at("hitEye1").holds(pointer) ? 0 : 1;
    if ((eye == 1 && !screen.at("hitEye2").holds(pointer)) || head.hasSlice(eye)) return;
    hand.drop();
    head.placeSlice(eye);
    screen.playEffects("placed");
    screen.hints.learn(eyeFruit);
    // A slice on her eye sends the child back to the bowl while there is no pack yet.
    if (!screen.facePack.on()) tasks_.guide();
}

void PackStation::putBack(const Tool& /*tool*/) {
    screen.facePack.settle();
}

}  // namespace marivelle::level2
