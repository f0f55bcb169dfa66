/*
 * Washes the face in three steps: lathering with foam, rinsing with the shower and drying with the
 * towel. The foam, the wetness and the touch zones belong to the station, while the finished steps
 * and the remaining dirt go into the shared Look. Lather and shower can be repeated, as taking
 * either one reopens its task, but drying counts only after a rinse.
 */
#include "levels/level1/WashStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool faceWash{.item = "faceWash",
                        .symbol = "Dpalm_Level1",
                        .home = {79.25, 707.65},
                        .away = Away::unchanged,
                        .shutsEyes = true,
                        .shrinks = true,
                        .hint = Hint::faceWashHint_Level1,
                        .hintPictures = faceHint};
constexpr Tool shower = handShower({.item = "handShower",
                                    .symbol = "DhandShower_Level1",
                                    .home = {189.55, 732.4},
                                    .hint = Hint::handShowerHint_Level1,
                                    .hintPictures = faceHint,
                                    .hushesOnLanding = false});
constexpr Tool towel{.item = "towel",
                     .symbol = "Dtowel_Level1",
                     .home = {387.6, 731.45},
                     .runs = true,
                     .shutsEyes = true,
                     .hint = Hint::towelHint_Level1,
                     .hintPictures = faceHint};

// Used for both the foam and the touch zones, which must agree in number.
constexpr int foamSpots = 9;

}  // namespace

std::string_view WashStation::firstItem() const {
    return faceWash.item;
}

WashStation::WashStation(Level1_A& owner)
    : FaceStation(owner),
      water_(face.at("waterDrops"), owner.moveCntr, Drying::belowNone),
      foam_(owner, foamSpots),
      tasks_(owner,
             {{.tool = &faceWash, .flag = &look.faceWashActivityCompleted, .ends = {.sendsHome = true}},
              {&shower, &look.handShowerActivityCompleted},
              {.tool = &towel, .flag = &look.towelActivityCompleted, .ends = applauded}}) {}

// Foam and water are not kept for the next visit, and the eyes are opened because soap may have
// been holding them shut.
void WashStation::leave() {
    foam_.dropAll(50, 250);
    water_.layer().gotoAndStop("blank");
    water_.clear();
    face.openEyes();
}

void WashStation::press(const PointerEvent& event) {
    if (event.name() == faceWash.item) takeFaceWash();
    if (event.name() == shower.item) takeShower();
    if (event.name() == towel.item) screen.take(towel, !water_.dried());
}

void WashStation::takeFaceWash() {
    screen.take(faceWash);
    tasks_.reopen(faceWash);
    screen.moveCntr.reset();
    // Each new handful starts with all nine zones untouched, so the whole face must be covered
    // again in one go.
    zones_.arm(screen.clip(), numbered("faceWashHit", foamSpots));
}

void WashStation::takeShower() {
    screen.take(shower);
    // Without this, a second rinse could not finish the task again and so would not reach
    // washPimples().
    tasks_.reopen(shower);
    screen.moveCntr.reset();
}

void WashStation::move(const PointerEvent& event) {
    if (hand.holds(faceWash)) lather(event.position);
    if (hand.holds(shower)) rinse();
    if (hand.holds(towel)) dry(event.position);
}

void WashStation::lather(Point pointer) {
    if (!onFace(pointer)) return;
    // Counts only zones touched for the first time since the wash was taken; these bring the sound
    // and teach the hint.
    const std::size_t spots = zones_.consume(pointer).size();
    foam_.grow("FaceWashFoam_Level1", pointer, 0.8, spots);
    if (spots > 0) {
        screen.hints.learn(faceWash);
        screen.rubSound.play("bubble_sound");
    }
    if (zones_.done()) tasks_.finish(faceWash);
}

// The spray reaches her wherever the shower is, and it stays in the hand when she is wet.
void WashStation::rinse() {
    foam_.rinseAt(hand.tipPoint());
    water_.layer().gotoAndStop(1);
    if (water_.wet()) {
        Clip& dirt = face.at("dirt");
        // Rinsing stops lowering the dirt once it is under 0.5, so from the starting 0.7 some is
        // left. The value is copied to look so that it outlasts the clip.
        if (dirt.alpha >= 0.5) dirt.alpha -= Wetness::splash;
        look.dirtAlpha = dirt.alpha;
    }
    // The order matters: finish() is tried only when she is soaked, and the pimples are washed
    // only if it returns true.
    if (water_.soaked() && tasks_.finish(shower)) face.washPimples();
}

// Drying counts only once the face has been rinsed.
void WashStation::dry(Point pointer) {
    if (!onFace(pointer)) return;
    screen.rubSound.play();
    water_.dry();
    if (!water_.dried()) return;
    screen.hints.learn(towel);
    // A towel used before any finished rinse still dries and teaches its hint, but leaves the task
    // open.
    if (tasks_.done(shower)) tasks_.finish(towel);
}

bool WashStation::keepsEyesShut(const Tool& tool) const {
    // Compares addresses, so it holds only for this file's own faceWash tool, and only while foam
    // is left.
    return &tool == &faceWash && !foam_.empty();
}

}  // namespace marivelle::level1
