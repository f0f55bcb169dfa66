/*
 * Runs the cleanser page as a cycle: the palm spreads a coat over the face, and the cotton ball
 * wipes it off together with the dirt. A press takes a tool and readies the coat, moves over the
 * face rub it, and a rub that returns true finishes the tool's task. Pressing an empty jar opens
 * the mini game instead, and so does resting the finger on a filled one.
 */
#include "levels/level1/CleanserStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool palm{.item = "facialCleanser",
                    .symbol = "Dpalm_Level1",
                    .home = {85.25, 655.85},
                    .away = Away::unchanged,
                    .shutsEyes = true,
                    .shrinks = true,
                    .hint = Hint::facialCleanserHint_Level1,
                    .hintPictures = faceHint};
constexpr Tool cottonBall{.item = "cottonBall",
                          .symbol = "DcottonBall_Level1",
                          .home = {392.4, 736.3},
                          .shutsEyes = true,
                          .hint = Hint::cottonBallHint_Level1,
                          .hintPictures = faceHint};

constexpr int holdFrames = 15;

}  // namespace

std::string_view CleanserStation::firstItem() const {
    return palm.item;
}

CleanserStation::CleanserStation(Level1_A& owner)
    : FaceStation(owner),
      scope_(owner.clip()),
      cleanser_(face.at("cleanser")),
      coat_(owner, cleanser_),
      // It can be spread again once it is off, so the palm is due whenever her face is bare.
      tasks_(owner, {{.tool = &palm,
                      .doneWhen = [this] { return coat_.on(); },
                      .ends = {.leadsOn = false, .chimes = false, .sendsHome = true}},
                     {.tool = &cottonBall,
                      .doneWhen = [this] { return !coat_.on(); },
                      .ends = {.chimes = false, .exclaims = true, .sendsHome = true}}}) {
    screen.item(palm.item).gotoAndStop(look.facialCleanserColor);
}

// With an empty jar no prompt is made and `prompt_` stays null, which is why `leave` tests it.
void CleanserStation::arrive() {
    if (!jarFilled()) return;
    prompt_ = screen.clip().add("TapHoldText", {230, 145}).share();
    prompt_->name = "tapHoldText";
    prompt_->input = Input::off;
    prompt_->alpha = 0;
    blinkPrompt();
}

// One second in, one second out, then the last callback calls this again, so the blinking has no
// end of its own.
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
}

void CleanserStation::openMiniGame() {
    // A new Face takes its dirt from the look state, so without this a half-wiped face would come
    // back with the old amount.
    look.dirtAlpha = face.at("dirt").alpha;
    screen.level.createMiniGame();
}

void CleanserStation::takePalm() {
    screen.take(palm);
    // Started before the coat is tested, so a held jar leads to the mini game even when her face
    // is already covered. `move` and `putBack` cancel it.
    hold_ = scope_.afterFrames(holdFrames, [this] { openMiniGame(); });
    if (coat_.on()) return;
    cleanser_.gotoAndStop(look.facialCleanserColor);
    // The coat's own dirt starts as strong as the face's, because `wipe` fades both by the same
    // steps.
    cleanser_.at("dirt").alpha = face.at("dirt").alpha;
    coat_.spreadWith(100);
}

void CleanserStation::takeCotton() {
    screen.take(cottonBall, coat_.on());
    coat_.wipeWith(65);
}

void CleanserStation::move(const PointerEvent& event) {
    if (event.name() != palm.item) hold_.cancel();
    if (!coat_.working() || !onFace(event.position)) return;
    hand.holds(palm) ? spread(event.position) : wipe(event.position);
}

void CleanserStation::spread(Point pointer) {
    for (int i = 0; i < pimpleCount; ++i) {
        Clip& pimple = face.pimple(i);
        // A sore pimple is passed over: it has to be washed before the cleanser can change it.
        if (pimple.frame() == Face::washed && pimple.holds(pointer)) pimple.gotoAndStop(Face::cleansed);
    }
    if (!coat_.rub(pointer)) return;
    tasks_.finish(palm);
    screen.resetHint();
}

void CleanserStation::wipe(Point pointer) {
    // Both fade by 0.09 on the moves that `every(4)` lets through: from 1, five such steps leave
    // 0.55.
    if (screen.moveCntr.every(4)) {
        cleanser_.at("dirt").alpha -= 0.09;
        face.at("dirt").alpha -= 0.09;
    }
    if (!coat_.rub(pointer)) return;
    tasks_.finish(cottonBall);
    screen.resetHint();
    look.cottonBallActivityCompleted = true;
    look.dirtAlpha = 0;
}

void CleanserStation::putBack(const Tool& /*tool*/) {
    hold_.cancel();
    coat_.settle();
}

}  // namespace marivelle::level1
