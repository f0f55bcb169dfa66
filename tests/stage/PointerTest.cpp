/*
 * Checks which clip a point on the stage hits and in what order pointer events are heard. The
 * fixture shows a small tree of clips, and its tests change one switch or pose at a time and ask
 * for the target's name, or press and release and compare a log. Hits depend on input switches,
 * visibility, scale, masks and the shape of a picture.
 */
#include <gmock/gmock.h>

#include "stage/Scope.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;

// A backdrop, and on it a case with a brush inside.
struct Pointer : testing::Test {
    // The brush covers 10 to 20 both ways and the case's picture 0 to 50, so 15 lies on both and
    // 40 on the case alone.
    static constexpr Point onBrush{15, 15};
    static constexpr Point onCase{40, 40};

    Stage stage;
    TestArt art;
    Clip& screen = art.show(
        stage, {.children = {art.box("wall", {0, 0, 480, 800}),
                             art.clip({.children = {art.clip({.children = {art.picture({0, 0, 50, 50})}}, {}),
                                                    art.box("brush", {10, 10, 10, 10})}},
                                      {.name = "case"})}});
    Scope scope{screen};
    std::vector<std::string> log;

    void listen(Clip& clip, PointerAction kind, const std::string& what) {
        scope.on(clip, kind,
                 [this, what](const PointerEvent& event) { log.push_back(what + " " + event.name()); });
    }

    std::string hit(Point point) const { return stage.targetAt(point).name; }
};

TEST_F(Pointer, TheTwoSwitchesDecideTheTarget) {
    // Each row gives the switch, then the target over the brush and over the bare case. With self
    // the case answers for its brush, with parts the brush alone can be hit, and with off both
    // points fall through to the wall.
    const std::vector<std::tuple<Input, std::string, std::string>> cases{{Input::on, "brush", "case"},
                                                                         {Input::self, "case", "case"},
                                                                         {Input::parts, "brush", "wall"},
                                                                         {Input::off, "wall", "wall"}};
    for (const auto& [input, atBrush, atCase] : cases) {
        screen.at("case").input = input;
        EXPECT_EQ(hit(onBrush), atBrush);
        EXPECT_EQ(hit(onCase), atCase);
    }
}

TEST_F(Pointer, ClearClipsAreHitButNotHiddenFlatOrMaskedOnes) {
    Clip& item = screen.at("case");
    item.alpha = 0;
    EXPECT_EQ(hit(onCase), "case");
    item.visible = false;
    EXPECT_EQ(hit(onCase), "wall");
    item.visible = true;
    item.setScale(0);
    // At scale 0 the whole case shrinks to its origin, so this is the one point where it could
    // still be hit.
    EXPECT_EQ(hit({0, 0}), "wall");
    item.setScale(1);
    item.setMask(screen.at("case.brush"));
    EXPECT_EQ(hit(onCase), "wall");
    // The brush now serves as the mask, so it lets the case be hit there but is no target itself.
    EXPECT_EQ(hit(onBrush), "case");
}

TEST(PointerShape, GoesByTheShapeAndNotTheBox) {
    Stage stage;
    TestArt art;
    const Placement picture = art.picture({0, 0, 20, 20});
    // The 2 by 2 cells are counted row by row, and the edges say where solid starts and stops:
    // from cell 1 up to but not including 3. That is the top right and bottom left cell, each 10
    // wide. It must be set before show, which makes the package from the manifest.
    art.manifest.pictures.back().shape = {2, 2, {1, 3}};
    const Clip& clip = art.show(stage, {.children = {picture}});
    EXPECT_EQ(&stage.targetAt({15, 5}), &clip);
    EXPECT_EQ(&stage.targetAt({5, 15}), &clip);
    EXPECT_EQ(&stage.targetAt({5, 5}), &stage.root());
    EXPECT_EQ(&stage.targetAt({15, 15}), &stage.root());
}

TEST_F(Pointer, ALiftReleasesOnTheTreeThenTheStageAndThenTaps) {
    // Registered in another order than they are heard in, so the log cannot match by registration
    // order alone.
    listen(screen, PointerAction::tap, "tap");
    listen(stage.root(), PointerAction::release, "stage");
    listen(screen, PointerAction::release, "tree");
    stage.press(onBrush);
    stage.release(onBrush);
    EXPECT_THAT(log, ElementsAre("tree brush", "stage brush", "tap brush"));

    log.clear();
    stage.press(onBrush);
    stage.release(onCase);
    EXPECT_THAT(log, ElementsAre("tree case", "stage case"));

    log.clear();
    stage.press(onBrush);
    stage.cancelPress();
    stage.release(onBrush);
    // A cancelled press still leads to one release on the tree and the stage, but with no clip
    // named and no tap.
    EXPECT_THAT(log, ElementsAre("tree ", "stage "));
}

TEST_F(Pointer, ADraggedClipMovesBeforeTheEventIsHeard) {
    Clip& tool = screen.addEmpty();
    // Shifts the parent, so the tool has to be placed at x 190 inside it to lie at 200 on the
    // stage.
    screen.x = 10;
    stage.startDrag(tool);
    Point seen;
    scope.onMove([&](const PointerEvent&) { seen = tool.toStage(); });
    stage.move({200, 300});
    EXPECT_EQ(seen, (Point{200, 300}));
}

}  // namespace
}  // namespace marivelle::test
