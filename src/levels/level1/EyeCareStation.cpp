/*
 * Handles two separate jobs around the eyes. With the plucker in hand, moves pull hairs one at a
 * time and note each in the look state; otherwise moves lay a pad on whichever eye zone they
 * reach. The second pad starts the stopwatch, whose callbacks clear the dark circles and turn the
 * pads to their spent look, after which a press peels them off. A pad's `visible` flag doubles as
 * the record that it is on.
 */
#include "levels/level1/EyeCareStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool plucker{.item = "eyebrowPlucker",
                       .symbol = "DeyebrowPlucker_Level1",
                       .home = {118.4, 761.55},
                       .turn = -33,
                       .hint = Hint::eyebrowPluckerHint_Level1,
                       .hintPictures = browHint};
constexpr Tool eyePeel{.item = "eyePeel",
                       .symbol = "DeyePeel_Level1",
                       .home = {326.5, 765},
                       .away = Away::unchanged,
                       .runs = true,
                       .hint = Hint::eyePeelHint_Level1,
                       .hintPictures = eyePeelHint};

constexpr double padY = 457.9;

// The right brow's points double their number: 11, 22, 33, 44.
std::string pluckPoint(int brow, int hair) {
    return "eyebrowHit" + std::to_string((hair + 1) * (brow == 0 ? 1 : 11));
}

// Besides hiding the pad, this undoes the fall and fade from `leave`, so that the next pad laid
// here starts in place and opaque.
void putAway(Clip& pad) {
    pad.gotoAndStop("blank");
    pad.visible = false;
    pad.alpha = 1;
    pad.y = padY;
}

}  // namespace

// The pads are done with while they are on, though the watch still runs. Their task is finished here once the
// watch has taken the dark circles off on this screen, and only then do the pads come off.
std::string_view EyeCareStation::firstItem() const {
    return plucker.item;
}

EyeCareStation::EyeCareStation(Level1_A& owner)
    : FaceStation(owner),
      scope_(owner.clip()),
      tasks_(owner,
             {{.tool = &plucker, .doneWhen = [this] { return look.eyebrowCuttingDone(); }, .ends = applauded},
              {.tool = &eyePeel, .doneWhen = [this] { return bothPadsOn() || look.darkCircleGone; }}}) {}

// Whatever the watch had done, the pads fall as spent ones.
void EyeCareStation::leave() {
    for (const int side : {0, 1}) {
        Clip& falling = pad(side);
        falling.gotoAndStop("ani1");
        padZone(side).input = Input::off;
        // The pad sinks from 457.9 to 507.9 as it fades. The tween runs on the screen's scope and
        // captures just the pad, so it does not lean on this station.
        screen.scope.tween(falling, 0.5, {.y = padY + 50, .alpha = 0}, Ease::cubicOut).then([&falling] {
            putAway(falling);
        });
    }
}

void EyeCareStation::press(const PointerEvent& event) {
    if (event.name() == plucker.item) {
        screen.take(plucker);
        hideFinishedArrows();
    }
    if (event.name() == eyePeel.item) screen.take(eyePeel, !look.darkCircleGone);
    for (const int side : {0, 1}) {
        // A pad can be peeled once its task is finished here and the stopwatch is gone; until then
        // a press on it does nothing.
        const bool spent = pad(side).visible && tasks_.finishedHere(eyePeel) && !screen.stopwatch.shown();
        if (spent && &event.target == &padZone(side)) peelOff(side);
    }
}

void EyeCareStation::move(const PointerEvent& event) {
    if (hand.holds(plucker)) return tweeze();
    for (const int side : {0, 1}) {
        if (!pad(side).visible && padZone(side).holds(event.position)) return placePad(side);
    }
}

// Pairs arrows with brows by position, so it relies on `browHint` listing the left arrow first. It
// runs after the plucker is taken and again after each hair.
void EyeCareStation::hideFinishedArrows() {
    int brow = 0;
    for (const ClipPtr& arrow : screen.hints.shown()) arrow->visible = !look.browPlucked(brow++);
}

// `pluck` sends the tweezers to frame 2, and until they are back on frame 1 no other hair can be
// caught. One pinch therefore takes one hair, the first unplucked one under the tip.
void EyeCareStation::tweeze() {
    const bool pinching = hand.clip().frame() != 1;
    if (pinching) return;
    for (const int brow : {0, 1}) {
        for (int hair = 0; hair < hairsPerBrow; ++hair) {
            if (look.plucked.at(brow).at(hair)) continue;
            if (screen.at(pluckPoint(brow, hair)).holds(hand.tipPoint())) return pluck(brow, hair);
        }
    }
}

void EyeCareStation::pluck(int brow, int hair) {
    // Set at once, before the hair has finished falling: `tweeze` skips it from now on, and Face
    // hides it if the clip is made anew.
    look.plucked.at(brow).at(hair) = true;
    screen.playEffects("eyebrowPluck");
    hand.clip().gotoAndPlay(2);
    Clip& falling = face.browHair(brow, hair);
    screen.scope.tween(falling, 0.5, {.y = falling.y + 90}, Ease::circIn).then([&falling] {
        falling.visible = false;
    });
    hideFinishedArrows();

    tasks_.finish(plucker);
}

void EyeCareStation::placePad(int side) {
    hand.drop();
    pad(side).visible = true;
    pad(side).gotoAndStop(1);
    padZone(side).input = Input::self;
    screen.hints.learn(eyePeel);
    screen.playEffects("placed");
    // The first pad waits here for the other; the watch starts when both are on.
    if (!bothPadsOn()) return;

    // Takes a frame number or a label. The `over` callback keeps its own copy, since this local is
    // gone by the time it runs.
    const auto showPads = [this](auto frame) {
        for (const int each : {0, 1}) pad(each).gotoAndStop(frame);
    };
    showPads(1);
    const auto removeDarkCircle = [this] {
        look.darkCircleGone = true;
        tasks_.record(eyePeel);
        // The dark circles go out of sight through the look state, so the flag has to be set
        // before this.
        face.dress();
    };
    screen.stopwatch.start({.due = removeDarkCircle, .over = [showPads] { showPads("ani1"); }});
}

void EyeCareStation::peelOff(int side) {
    Clip& peeling = pad(side);
    // The pad stays visible until its cue, so its zone is shut first to keep a second press from
    // starting the peel again.
    padZone(side).input = Input::off;
    peeling.gotoAndStop(1);
    peeling.at("eyePeel2").gotoAndPlay(2);
    scope_.onceCue(peeling, "over", [&peeling] { putAway(peeling); });
}

}  // namespace marivelle::level1
