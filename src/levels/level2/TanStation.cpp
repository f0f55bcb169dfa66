#include "levels/level2/TanStation.h"

namespace marivelle::level2 {
namespace {

constexpr Tool cottonBall{.item = "cottonBall",
                          .symbol = "DcottonBall_Level2",
                          .home = {257.35, 734.1},
                          .away = Away::hidden,
                          .hint = Hint::cottonBallHint_Level2,
                          .hintPictures = faceHint};

}  // namespace

TanStation::TanStation(Level2_A& owner)
    : SpaStation(owner),
      scope_(owner.clip()),
      tan_(owner, head.at("facetan"), !look.tanerRemoved),
      // The screen keeps the cotton ball's task: one built after the kitchen calls for it again.
      tasks_(owner, {{.tool = &cottonBall, .ends = {.chimes = false, .exclaims = true, .sendsHome = true}}}) {
    screen.item(cottonBall.item).input = Input::off;
    scope_.onCue(screen.tray.page(), "tanerDroppingDone", [this](Clip&) { soakCotton(); });
}

void TanStation::press(const PointerEvent& event) {
    if (event.name() == firstItem()) {
        screen.stopPulse();
        event.target.input = Input::off;
        event.target.gotoAndPlay(2);
        screen.playEffects("oil_drop");
    } else if (event.name() == cottonBall.item) {
        prompt().gotoAndStop(1);
        screen.take(cottonBall);
        tan_.wipeWith(65);
    }
}

void TanStation::soakCotton() {
    Clip& cotton = screen.item(cottonBall.item);
    cotton.input = Input::self;
    cotton.nextFrame();
    // Every drop brings the hand up, though a pick-up or a page turn on an earlier visit put it away.
    prompt().gotoAndStop("tap");
    prompt().raise();
    screen.pulse.start(cotton);
}

// Its tap would point at another page's tools.
void TanStation::leave() {
    prompt().gotoAndStop(1);
}

void TanStation::move(const PointerEvent& event) {
    if (!tan_.working() || !faceHit().holds(event.position) || !tan_.rub(event.position)) return;
    look.tanerRemoved = true;
    tasks_.finish(cottonBall);
}

void TanStation::putBack(const Tool& /*tool*/) {
    tan_.settle();
}

}  // namespace marivelle::level2
