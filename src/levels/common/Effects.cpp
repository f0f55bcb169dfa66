/*
 * Runs sparkles, one-shot clips and tool streams on one screen. Sparkles and streams are both
 * frame tasks that feed the same particle swarm, so each sets `keepSize` for itself, and whichever
 * ends clears the particles of both. A sparkle run counts its frames down, while a stream lasts as
 * long as the hand keeps working with the same tool. One-shot clips stand apart from the swarm and
 * remove themselves on their cue.
 */
#include "levels/common/Effects.h"

#include "levels/common/ZoneSweep.h"
#include "stage/Stage.h"

namespace marivelle {
namespace {

constexpr int celebrationFrames = 100;

}  // namespace

Effects::Effects(const Screen& screen, const LevelScene& level)
    : screen_(screen),
      scope_(screen.clip()),
      dropSymbol_(level.symbol("Spark")),
      sparkSymbol_(level.symbol("Spark2")),
      sparkleSymbol_(level.symbol("SparkleEffect")),
      particles_(screen.clip(), screen.random()),
      expressions_(numbered("exp", 9)) {}

void Effects::celebrate() {
    screen_.playEffects("sparkle_effect_1");
    sprinkle(celebrationFrames);
}

void Effects::celebrateBriefly() {
    celebrate();
    // Set after `celebrate`, since that starts a run at 100 but leaves a running one alone; either
    // way 50 frames remain from here.
    sparkleFramesLeft_ = celebrationFrames / 2;
}

void Effects::sprinkle(int frames) {
    // A second run would emit twice per frame and count down twice as fast.
    if (sparkles_.running()) return;
    sparkleFramesLeft_ = frames;
    sparkles_ = scope_.everyFrame([this] { sparkleFrame(); });
}

void Effects::sparkleFrame() {
    particles_.keepSize = true;
    // Area, cap and speeds are read anew on each frame, so changing them moves a run that is
    // already under way.
    particles_.emit({.symbol = sparkSymbol_,
                     .perFrame = 2,
                     .cap = sparkleCap,
                     .x = {sparkleArea.x, sparkleArea.right()},
                     .y = {sparkleArea.y, sparkleArea.bottom()},
                     .xVel = sparkleXVel,
                     .yVel = sparkleYVel,
                     .drag = 0.4,
                     .gravity = {-1, 1},
                     .scale = {0, 1},
                     .fade = 0.02});
    if (--sparkleFramesLeft_ <= 0) endCelebration();
}

void Effects::endCelebration() {
    particles_.clear();
    sparkles_.cancel();
}

void Effects::playRandomExp() {
    screen_.playEffects(expressions_.draw(screen_.random()));
}

void Effects::showSparkle(Point position, double scale) {
    twinkle(position, scale);
    screen_.playEffects("sparkle_effect_2");
}

void Effects::twinkle(Point position, double scale) {
    // The pointer outlives the clip's removal, so being on stage is what tells whether the sparkle
    // still shows.
    if (sparkle_ && sparkle_->onStage()) return;
    sparkle_ = playOnce(sparkleSymbol_, position).share();
    sparkle_->setScale(scale);
}

Clip& Effects::playOnce(std::string_view symbol, Point position) {
    Clip& clip = scope_.clip().add(symbol, position);
    clip.input = Input::off;
    clip.gotoAndPlay(2);
    scope_.onceCue(clip, "over", [&clip] { clip.remove(); });
    return clip;
}

void Effects::stream(const Hand& hand, const Emitter& emitter) {
    particles_.keepSize = false;
    stream_.cancel();
    // The tool is remembered from the start, so a change of tool ends the stream even if the hand
    // is working again. The hand is held by reference and must outlive the task.
    stream_ = scope_.everyFrame([this, &hand, tool = hand.tool(), emitter] {
        if (hand.tool() != tool || !hand.working()) {
            particles_.clear();
            stream_.cancel();
            return;
        }
        particles_.emit(emitter, scope_.stage().pointer());
        // Raised on each frame to keep the tool in front of the particles.
        hand.clip().raise();
    });
}

void Effects::sprayWater(const Hand& hand) {
    stream(hand, {.symbol = dropSymbol_,
                  .perFrame = 5,
                  .cap = 100,
                  .x = -35,
                  .y = {-25, 25},
                  .xVel = {-20, -10},
                  .yVel = {-12, 10},
                  .drag = 0.99,
                  .gravity = 5,
                  .scale = {0.1, 1.5},
                  .shrink = 0.98});
}

}  // namespace marivelle
