#include "levels/level1/CleanserStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool palm{.item = "facialCleanser",
                    .symbol = "Dpalm_Level1",
                    .home = {85.25, 655.85},
                    .away = Away::unchanged,
                    .shrinks = true,
                    .hint = Hint::facialCleanserHint_Level1,
                    .hintPictures = faceHint};
constexpr Tool cottonBall{.item = "cottonBall",
                          .symbol = "DcottonBall_Level1",
                          .home = {392.4, 736.3},
                          .hint = Hint::cottonBallHint_Level1,
                          .hintPictures = faceHint};

constexpr int holdFrames = 15;

}  // namespace

CleanserStation::CleanserStation(Level1_A& owner)
    : FaceStation(owner), scope_(owner.clip()), cleanser_(face.at("cleanser")) {
    screen.item(palm.item).gotoAndStop(look.facialCleanserColor);
}

void CleanserStation::arrive() {
    if (!jarFilled()) return;
    prompt_ = screen.clip().add("TapHoldText", {230, 145}).share();
    prompt_->name = "tapHoldText";
    prompt_->input = Input::off;
    prompt_->alpha = 0;
    blinkPrompt();
}

void CleanserStation::blinkPrompt() {
    scope_.tween(*prompt_, 1, {.alpha = 1}).then([this] {
        scope_.tween(*prompt_, 1, {.alpha = 0}).then([this] { blinkPrompt(); });
    });
}

void CleanserStation::leave() {
    if (prompt_) prompt_->remove();
    cleanser_.visible = false;
}

void CleanserStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) jarFilled() ? takePalm() : openMiniGame();
    if (event.name() == cottonBall.item) takeCotton();
    if (!hand.working()) return;
    face.closeEyes();
    zones_.arm(screen.clip(), numbered("hitF", 21));
}

void CleanserStation::openMiniGame() {
    look.dirtAlpha = face.at("dirt").alpha;
    screen.level.createMiniGame();
}

void CleanserStation::takePalm() {
    screen.take(palm);
    hold_ = scope_.afterFrames(holdFrames, [this] { openMiniGame(); });
    if (covered_) return;
    cleanser_.gotoAndStop(look.facialCleanserColor);
    cleanser_.at("dirt").alpha = face.at("dirt").alpha;
    cleanser_.visible = true;
    painter_.emplace(100).reveal(cleanser_);
}

void CleanserStation::takeCotton() {
    screen.take(cottonBall, covered_);
    if (covered_) painter_.emplace(65).erase(cleanser_);
}

void CleanserStation::move(const PointerEvent& event) {
    if (event.name() != palm.item) hold_.cancel();
    if (!painter_ || !onFace(event.position)) return;
    hand.holds(palm) ? spread(event.position) : wipe(event.position);
}

bool CleanserStation::sweep(Point pointer) {
    screen.rubSound.play();
    painter_->paint(pointer, pointer);
    hand.sticky = true;
    zones_.consume(hand.clip());
    if (!zones_.done()) return false;
    covered_ = hand.holds(palm);
    screen.hints.learn(*hand.tool());
    screen.fx.celebrateBriefly();
    screen.sendHome();
    return true;
}

void CleanserStation::spread(Point pointer) {
    for (int i = 0; i < pimpleCount; ++i) {
        Clip& pimple = face.pimple(i);
        if (pimple.frame() == Face::washed && pimple.holds(pointer)) pimple.gotoAndStop(Face::cleansed);
    }
    sweep(pointer);
}

void CleanserStation::wipe(Point pointer) {
    if (screen.moveCntr.every(4)) {
        cleanser_.at("dirt").alpha -= 0.09;
        face.at("dirt").alpha -= 0.09;
    }
    if (!sweep(pointer)) return;
    look.cottonBallActivityCompleted = true;
    look.dirtAlpha = 0;
    screen.fx.playRandomExp();
}

void CleanserStation::putBack(const Tool& /*tool*/) {
    hold_.cancel();
    painter_.reset();
    cleanser_.visible = covered_;
    face.openEyes();
}

void CleanserStation::landed(const Tool& /*tool*/) {
    screen.pulseTo(covered_ ? cottonBall.item : palm.item);
}

}  // namespace marivelle::level1
