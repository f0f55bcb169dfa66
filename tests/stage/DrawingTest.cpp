#include <gmock/gmock.h>

#include "stage/Stroke.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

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

}  // namespace
}  // namespace marivelle::test
