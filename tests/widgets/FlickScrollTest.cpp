/*
 * Drags and flicks a list with pointer events and checks how it follows, glides, springs back and
 * tells a tap from a drag.
 */
#include "widgets/FlickScroll.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

// The list rests between y 215 and y -5.
struct Flick : testing::Test {
    Stage stage;
    TestArt art;
    Clip& list = art.show(stage, {.children = {art.picture({0, 0, 100, 600})}});
    // The upper end of the travel is 215, and the lower one is 215 - (600 - 380) = -5, where the
    // list's end meets the window's.
    FlickScroll scroll{list, {.top = 215, .window = 380}};

    Flick() { list.y = 215; }
};

TEST_F(Flick, FollowsAtHalfRatePastAnEndAndSpringsBackEvenIfNoTimeHasPassed) {
    stage.press({50, 300});
    stage.move({50, 400});
    // The list already rests at its end, so a pull of 100 moves it by 50.
    EXPECT_EQ(list.y, 265);
    stage.release({50, 400});
    runFrames(stage, 60);
    EXPECT_EQ(list.y, 215);
}

TEST_F(Flick, GlidesOnAfterAFlickUntilItIsCaught) {
    stage.press({50, 500});
    // A step after each move lets time pass between them, which gives the flick its speed.
    for (int i = 1; i <= 6; ++i, stage.step()) stage.move({50, 500.0 - 8 * i});
    stage.release({50, 452});
    runFrames(stage, 3);
    const double caughtAt = list.y;
    EXPECT_LT(caughtAt, 150);
    stage.press({50, 400});
    runFrames(stage, 30);
    EXPECT_EQ(list.y, caughtAt);
}

TEST_F(Flick, ATapIsFewMovesAndLittleDistance) {
    // Five moves and 5 pixels each way still make a tap, while a sixth move or a sixth pixel does
    // not.
    const std::vector<std::tuple<int, Point, bool>> cases{
        {5, {55, 295}, true}, {6, {50, 300}, false}, {1, {56, 300}, false}, {1, {50, 306}, false}};
    for (const auto& [moves, release, isTap] : cases) {
        stage.press({50, 300});
        for (int i = 0; i < moves; ++i) stage.move(release);
        EXPECT_EQ(scroll.isTap(release), isTap) << moves << " moves";
        stage.release(release);
    }
}

}  // namespace
}  // namespace marivelle::test
