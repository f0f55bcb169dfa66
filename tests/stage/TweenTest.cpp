/*
 * Checks when tweens start, finish and give way to each other, the shape of the easing curves, and
 * throws that come to rest within limits. The fixture's tweens act on one empty clip and belong to
 * a scope on the root. Completions write to a log, so a test can tell a tween that finished from
 * one that was replaced or stopped.
 */
#include <gmock/gmock.h>

#include "stage/Scope.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;

struct Tweens : testing::Test {
    Stage stage;
    Clip& clip = stage.root().addEmpty();
    Scope scope{stage.root()};
    std::vector<std::string> log;

    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(Tweens, StartFromWhatTheFirstStepFindsAndEndExactlyOnTime) {
    scope.tween(clip, 0.3, {.x = 0.1}, Ease::linear).then(note("done"));
    // Set after the tween was made, yet it is the start. At 60 steps a second, 0.3 seconds are 18
    // steps, so the 180 to cover makes 10 a step and the first ends at 170.1.
    clip.x = 180.1;
    runSteps(stage, 1);
    EXPECT_NEAR(clip.x, 170.1, 1e-9);
    runSteps(stage, 16);
    EXPECT_TRUE(log.empty());
    runSteps(stage, 1);
    EXPECT_EQ(clip.x, 0.1);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Tweens, ANewOneTakesOverOnlyWhatItMoves) {
    scope.tween(clip, 1, {.x = 10}).then(note("replaced"));
    scope.tween(clip, 1, {.scale = 2, .tint = Tint{0xFF0000, 0.5}}).then(note("tint left"));
    // Takes over x and scale. The first tween has nothing left and never completes, the second
    // goes on with its tint, and this one lasts its full 60 steps though nothing changes.
    scope.tween(clip, 1, {.x = 0, .scale = 1}).then(note("going nowhere"));
    runSteps(stage, 59);
    EXPECT_TRUE(log.empty());
    runSteps(stage, 1);
    EXPECT_THAT(log, ElementsAre("tint left", "going nowhere"));
    EXPECT_EQ(clip.scaleY, 1);
    EXPECT_EQ(clip.tint.colour, 0xFF0000U);
    EXPECT_EQ(clip.tint.amount, 0.5);
}

TEST_F(Tweens, StoppingAllFromACompletionSilencesTheRest) {
    // Both tweens end in the same step, so this completion has to silence one that is already due.
    scope.tween(clip, 0.1, {.x = 1}).then([this] { stage.stopAllTweens(); });
    scope.tween(clip, 0.1, {.y = 1}).then(note("too late"));
    runSteps(stage, 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(Tweens, EveryCurveIsContinuousAndOnlyBackOnesOvershoot) {
    // Relies on the curves standing in one unbroken run in the enum, from sineInOut to bounceOut.
    for (int index = static_cast<int>(Ease::sineInOut); index <= static_cast<int>(Ease::bounceOut); ++index) {
        const auto ease = static_cast<Ease>(index);
        bool overshoots = false;
        for (int i = 1; i <= 1000; ++i) {
            const double value = eased(ease, i / 1000.0);
            // The margin leaves room for steep but unbroken curves: circOut climbs about 0.045 in
            // its first thousandth.
            EXPECT_NEAR(value, eased(ease, (i - 1) / 1000.0), 0.05) << index;
            overshoots |= value < 0 || value > 1;
        }
        EXPECT_EQ(overshoots, ease == Ease::backIn || ease == Ease::backOut || ease == Ease::backInOut)
            << index;
    }
    EXPECT_EQ(easeNamed("circOut"), Ease::circOut);
}

TEST_F(Tweens, AThrowSetsOffAtItsSpeedAndRestsWithinItsLimits) {
    struct Case {
        double from, velocity, rest;
        bool overshoots;
    };
    for (const Case& flick : {Case{50, 0, 50, false}, Case{130, 0, 100, true}, Case{50, 3000, 100, true},
                              Case{50, -3000, 0, true}, Case{50, 150, 65.3, false}}) {
        clip.y = flick.from;
        const Tween tween = scope.throwY(clip, {.velocity = flick.velocity, .min = 0, .max = 100});
        stage.step();
        // The first step's distance, turned back into a speed, must be within 15 percent of the
        // throw. A velocity of 0 would divide by zero.
        if (flick.velocity != 0) {
            EXPECT_NEAR((clip.y - flick.from) * stepsPerSecond / flick.velocity, 1, 0.15);
        }
        bool outside = false;
        // Looks before it steps, so the clip that starts at 130 counts as outside although it just
        // returns to 100.
        for (int i = 0; i < 70; ++i, stage.step()) outside |= clip.y < 0 || clip.y > 100;
        EXPECT_FALSE(tween.running());
        EXPECT_NEAR(clip.y, flick.rest, 0.1);
        EXPECT_EQ(outside, flick.overshoots);
    }
}

}  // namespace
}  // namespace marivelle::test
