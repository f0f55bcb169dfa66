/*
 * Checks how a clip's timeline advances, jumps, runs its frame scripts and makes or keeps its
 * children on the way. Tests build a symbol from frames, labels, scripts and keyed children, show
 * it and then drive the stage by steps, two of which make one frame. What they read back is the
 * frame number, the pose of children or the cues that were heard.
 */
#include <gmock/gmock.h>

#include "stage/Scope.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;

struct Timeline : testing::Test {
    Stage stage;
    TestArt art;
};

TEST_F(Timeline, PlaysOnEverySecondStepAndWrapsButStepsClamp) {
    Clip& clip = art.show(stage, {.frames = 3});
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        stage.step();
        seen.push_back(clip.frame());
    }
    // Timelines move on the even steps: to 2 on step 2, to 3 on step 4 and round to 1 on step 6.
    EXPECT_THAT(seen, ElementsAre(1, 2, 2, 3, 3, 1));

    clip.prevFrame();
    EXPECT_EQ(clip.frame(), 1);
    for (int i = 0; i < 5; ++i) clip.nextFrame();
    // Stepping by hand also stops the clip, or this frame would take it from 3 back to 1.
    runFrames(stage, 1);
    EXPECT_EQ(clip.frame(), 3);
    EXPECT_THROW(clip.gotoAndStop("nowhere"), ArtError);
}

TEST_F(Timeline, AGotoKeepsChildrenOfBothFramesAndMakesOthersAnewInTheirPlace) {
    // The stop on its first frame shows later that a clip made anew has run that frame's script,
    // since it would play otherwise.
    const SymbolData stopped{.frames = 2, .scripts = {{1, {.stop = true}}}};
    Clip& clip =
        art.show(stage, {.frames = 2,
                         .labels = {{"open", 1}, {"close", 2}},
                         .children = {art.clip(stopped, {.name = "iris", .frames = {{1, 1}}}),
                                      art.box("brow", {0, 0, 1, 1}), art.box("hair", {0, 0, 1, 1})}});
    clip.at("iris").alpha = clip.at("brow").alpha = 0.5;
    clip.at("hair").remove();
    clip.gotoAndStop("open");
    EXPECT_EQ(clip.at("iris").alpha, 0.5);

    clip.gotoAndStop("close");
    EXPECT_EQ(clip.find("iris"), nullptr);
    // The iris left with frame 1, so it comes back fresh with alpha 1, while the brow, present in
    // both frames, keeps its 0.5. The hair was removed by hand and stays away.
    clip.gotoAndStop("open");
    EXPECT_EQ(clip.at("iris").alpha, 1);
    EXPECT_FALSE(clip.at("iris").playing());
    EXPECT_EQ(clip.at("brow").alpha, 0.5);
    EXPECT_EQ(clip.find("hair"), nullptr);
    // The new iris goes back to the front of the list, its place in the art, and not to the end
    // behind the brow.
    EXPECT_EQ(clip.children().front()->name, "iris");
}

TEST_F(Timeline, ScriptsStopCueAndJumpAndAGotoBeatsTheFirstStop) {
    Clip& clip = art.show(
        stage, {.frames = 9, .scripts = {{1, {.stop = true}}, {3, {.cues = {"pour"}}}, {5, {.jump = 1}}}});
    Scope scope(stage.root());
    std::vector<int> cuedOn;
    scope.onCue(stage.root(), "pour", [&](Clip& source) { cuedOn.push_back(source.frame()); });
    clip.gotoAndPlay(2);
    // Twenty frames would be enough for several laps, so a single cue shows that the jump from 5
    // to 1 met the stop there.
    runFrames(stage, 20);
    EXPECT_THAT(cuedOn, ElementsAre(3));
    EXPECT_EQ(clip.frame(), 1);
}

// Tweens end before the timelines move on in a step; what one starts must still show its first frame whole.
TEST_F(Timeline, AClipStartedByATweensEndShowsThatFrameForAWholeFrame) {
    Clip& clip = art.show(stage, {.frames = 5, .scripts = {{1, {.stop = true}}}});
    Scope scope(stage.root());
    // One frame's time is two steps, so the tween ends in the same step in which the timelines
    // move.
    scope.tween(stage.root().addEmpty(), 1.0 / Stage::framesPerSecond, {.x = 1}).then([&] {
        clip.gotoAndPlay(2);
    });
    runSteps(stage, 2);
    // Guards the setup: on an odd step the timelines would stand still and the check below would
    // prove nothing.
    ASSERT_EQ(stage.steps() % 2, 0);
    EXPECT_EQ(clip.frame(), 2);
    runFrames(stage, 1);
    EXPECT_EQ(clip.frame(), 3);
}

TEST_F(Timeline, KeysMoveNestedGroupsAndSendChildren) {
    const Placement face = art.clip({.frames = 9}, {.name = "face", .keys = {{.frame = 3, .childFrame = 7}}});
    const Placement hand =
        art.clip({.frames = 0}, {.name = "hand", .keys = {{1}, {5, {.rotation = 40}, Ease::linear}}});
    Clip& clip =
        art.show(stage, {.frames = 5, .children = {art.clip({.frames = 0, .children = {hand, face}}, {})}});
    // Two frames on, the clip is on frame 3, halfway between the hand's keys at 1 and 5, so 40
    // degrees give 20. The face would have played to 3 by itself, but the key sends it to 7.
    runFrames(stage, 2);
    EXPECT_EQ(clip.at("hand").rotation, 20);
    EXPECT_EQ(clip.at("face").frame(), 7);
}

TEST_F(Timeline, FollowDressesClipsNowAndWheneverTheyAreMadeAnew) {
    Placement lid = art.box("lid", {0, 0, 1, 1});
    lid.frames = {{1, 1}};
    Clip& clip = art.show(stage, {.frames = 2, .children = {lid}});
    Scope scope(clip);
    // Subtracting instead of setting shows that each lid is dressed exactly once, as a second call
    // would leave 0.5.
    scope.follow(clip, "lid", [](Clip& made) { made.alpha -= 0.25; });
    EXPECT_EQ(clip.at("lid").alpha, 0.75);
    runFrames(stage, 2);
    EXPECT_EQ(clip.at("lid").alpha, 0.75);
}

TEST_F(Timeline, BoundsAreOnTheStageWhateverIsShown) {
    Placement box = art.box("box", {0, 0, 20, 10});
    box.frames = {{1, 1}};
    Clip& clip = art.show(stage, {.frames = 2, .children = {box}});
    // Replaces the whole pose, with defaults for what is not named. The scale of -2 mirrors the
    // box, which then runs from x 100 down to 60.
    static_cast<Pose&>(clip) = {.x = 100, .y = 50, .scaleX = -2, .alpha = -0.3};
    clip.visible = false;
    EXPECT_EQ(clip.bounds(), (Rect{60, 50, 40, 10}));
    clip.gotoAndStop(2);
    EXPECT_FALSE(clip.holds({100, 50}));
}

}  // namespace
}  // namespace marivelle::test
