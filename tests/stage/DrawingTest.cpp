#include <gmock/gmock.h>

#include "stage/Stroke.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Drawing : testing::Test {
    Stage stage;
    TestArt art;
    Clip& clip = art.show(
        stage, {.children = {art.box("face", {0, 0, 100, 100}), art.box("window", {50, 80, 200, 200})}});

    DrawList drawn() const {
        DrawList list;
        stage.draw(list);
        return list;
    }
};

TEST_F(Drawing, TintsAndAlphasCombineDownTheTree) {
    clip.tint = {0x000000, 0.5};
    clip.alpha = 0.5;
    clip.at("face").tint = {0xFF0000, 0.5};
    clip.at("face").alpha = 1.3;
    EXPECT_EQ(std::get<DrawImage>(drawn().commands.at(0)).paint, (Paint{0.5F, 0.25F, {0.25F, 0, 0}}));
}

// A tall screen shows more than the bleed, but what is parked beyond the bleed stays out of sight there.
TEST_F(Drawing, OnlyWhatReachesIntoTheBleedIsDrawn) {
    for (const auto& [y, drawn] :
         {std::pair{828.0, false}, std::pair{-128.0, false}, std::pair{826.0, true}}) {
        clip.at("face").y = y;
        clip.at("window").visible = false;
        EXPECT_EQ(this->drawn().commands.size(), drawn ? 1U : 0U) << y;
    }
}

TEST_F(Drawing, AMaskIsDrawnOnlyAsAMaskAndItsLayerIsNoLargerThanItNeeds) {
    clip.at("face").setMask(clip.at("window"));
    const DrawList list = drawn();
    ASSERT_EQ(list.commands.size(), 6U);
    EXPECT_EQ(std::get<BeginLayer>(list.commands[0]).area, (Rect{50, 80, 50, 20}));
    EXPECT_TRUE(std::get<EndLayer>(list.commands[4]).asMask);
    clip.at("face").clearMasks();
    EXPECT_EQ(drawn().commands.size(), 2U);
}

TEST_F(Drawing, AStrokeChangesThePictureByItsNewSegmentAlone) {
    Stroke stroke(20);
    clip.setMask(stroke, StrokeMask::erase);
    stroke.moveTo({-500, 50});
    stroke.lineTo({100, 50});
    const DrawList before = drawn();
    EXPECT_EQ(drawn(), before);

    stroke.lineTo({100, 60});
    EXPECT_NE(drawn(), before);
    EXPECT_LE(stroke.coverage()->changes.back().width, 24);
    EXPECT_TRUE(stroke.covers({0, 41}));
    EXPECT_TRUE(stroke.covers({100, 68}));
    EXPECT_FALSE(stroke.covers({108, 68}));
}

/// The height and alpha of each picture drawn, back to front.
std::vector<std::pair<double, float>> picturesShown(const Stage& stage) {
    DrawList list;
    stage.draw(list);
    std::vector<std::pair<double, float>> pictures;
    for (const DrawCommand& command : list.commands) {
        const auto& image = std::get<DrawImage>(command);
        pictures.emplace_back(image.image->area.height, image.paint.alpha);
    }
    return pictures;
}

// A face whose smile and grin cross-fade over two frames, which are four steps.
struct Fading : testing::Test {
    Stage stage;
    TestArt art;
    Clip& face = art.show(stage, {.frames = 2,
                                  .labels = {{"smile", 1}, {"grin", 2}},
                                  .scripts = {{1, {.stop = true}}, {2, {.stop = true}}},
                                  .children = {art.box("eyes", {0, 0, 10, 10}),
                                               art.clip({.children = {art.picture({0, 20, 10, 5})}},
                                                        {.name = "smile", .frames = {{1, 1}}}),
                                               art.clip({.children = {art.picture({0, 20, 10, 8})}},
                                                        {.name = "grin", .frames = {{2, 2}}}),
                                               art.box("hair", {0, 0, 10, 4})},
                                  .fade = 2});

    std::vector<std::pair<double, float>> shown() const { return picturesShown(stage); }
};

TEST_F(Fading, OnlyTheDrawingOfWhatComesAndGoesFadesAndEachPartKeepsItsPlace) {
    face.gotoAndStop("grin");
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1))) << "made and sent on one step";

    runSteps(stage, 1);
    face.gotoAndStop("smile");
    EXPECT_EQ(face.find("grin"), nullptr);
    EXPECT_EQ(face.at("smile").alpha, 1);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1)));
    runSteps(stage, 2);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.75), Pair(8, 0.75), Pair(4, 1)));

    // Sent back halfway, the smile goes from where it had got to, and a new grin comes.
    face.gotoAndStop("grin");
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.75), Pair(8, 0.75), Pair(4, 1)));
    runSteps(stage, 2);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.5625), Pair(8, 0.75), Pair(4, 1)));
    runSteps(stage, 4);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1)));
}

// Eyes that change from one look to another over four frames, with a blink drawn over them as they cross.
TEST(InBetween, ShowsOnlyWhileSomethingCrossesAndWholeAtItsMiddle) {
    Stage stage;
    TestArt art;
    Placement open = art.picture({0, 0, 10, 10});
    open.frames = {{1, 1}};
    Placement wide = art.picture({0, 0, 10, 12});
    wide.frames = {{2, 3}};
    Placement blink = art.picture({0, 0, 10, 3});
    blink.between = true;
    Clip& eyes = art.show(stage, {.frames = 3,
                                  .labels = {{"open", 1}, {"wide", 2}, {"staring", 3}},
                                  .scripts = {{1, {.stop = true}}, {2, {.stop = true}}, {3, {.stop = true}}},
                                  .children = {open, wide, blink},
                                  .fade = 4});
    EXPECT_THAT(picturesShown(stage), ElementsAre(Pair(10, 1)));

    runSteps(stage, 1);
    eyes.gotoAndStop("wide");
    EXPECT_THAT(picturesShown(stage), ElementsAre(Pair(10, 1))) << "nothing has crossed yet";
    runSteps(stage, 4);
    EXPECT_THAT(picturesShown(stage), ElementsAre(Pair(10, 0.75), Pair(12, 0.75), Pair(3, 1)));
    runSteps(stage, 4);
    EXPECT_THAT(picturesShown(stage), ElementsAre(Pair(12, 1)));

    // A change that keeps the same drawing has nothing to hide.
    eyes.gotoAndStop("staring");
    runSteps(stage, 4);
    EXPECT_THAT(picturesShown(stage), ElementsAre(Pair(12, 1)));
}

}  // namespace
}  // namespace marivelle::test