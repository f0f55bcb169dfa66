/*
 * Removes the face pack with a wet wipe and then the water with a dry one. A press puts a wipe in
 * the hand, and each move goes to wipe() or dry() according to what the hand holds. The two share
 * the water clip: wipe() raises its alpha as it rubs, and dry() lowers it until the second task
 * can finish.
 */
#include "levels/level2/WipeStation.h"

namespace marivelle::level2 {
namespace {

constexpr Tool wetWipe{.item = "wetWipe",
                       .symbol = "DwetTissue_Level2",
                       .home = {114.1, 703.95},
                       .away = Away::unchanged,
                       .shrinks = true,
                       .hint = Hint::wetWipeHint_Level2,
                       .hintPictures = faceHint};
constexpr Tool dryWipe{.item = "dryWipe",
                       .symbol = "DdryTissue_Level2",
                       .home = {334.4, 694.9},
                       .away = Away::unchanged,
                       .shrinks = true,
                       .hint = Hint::dryWipeHint_Level2,
                       .hintPictures = faceHint};

}  // namespace

std::string_view WipeStation::firstItem() const {
    return wetWipe.item;
}

WipeStation::WipeStation(Level2_A& owner)
    : SpaStation(owner),
      water_(head.at("waterDrops3")),
      tasks_(owner, {{.tool = &wetWipe, .ends = {.chimes = false, .exclaims = true, .sendsHome = true}},
                     {&dryWipe}}) {}

void WipeStation::press(const PointerEvent& event) {
    if (event.name() == wetWipe.item) {
        screen.take(wetWipe, screen.facePack.on());
        screen.facePack.wipeWith(65);
    }
    if (event.name() == dryWipe.item) screen.take(dryWipe);
    head.touch(event.target);
}

void WipeStation::move(const PointerEvent& event) {
    hand.holds(wetWipe) ? wipe(event.position) : dry(event.position);
}

// The wipe's own picture has to touch the face here, while dry() asks for the pointer to be on it.
void WipeStation::wipe(Point pointer) {
    if (!screen.facePack.working() || !hand.clip().touches(faceHit())) return;
    if (screen.moveCntr.every(4)) {
        // The test comes before the step, so the alpha can end a little above 1: 0.99 still gains
        // 0.09 and becomes 1.08.
        if (water_.alpha < 1) water_.alpha += 0.09;
        head.fadeInk(0.09);
    }
    if (!screen.facePack.rub(pointer)) return;
    // A pack spread anew on the page before is cheered again as it comes off.
    tasks_.record(wetWipe);
    look.cleanFacepack = true;
    tasks_.celebrate(wetWipe);
}

void WipeStation::dry(Point pointer) {
    // Rubbing on after the alpha has fallen below zero does nothing. From 1.08, 21 steps of 0.05
    // leave 0.03, and the 22nd gives -0.02 and finishes the task.
    if (!faceHit().holds(pointer) || water_.alpha < 0) return;
    if (screen.moveCntr.every(4)) water_.alpha -= 0.05;
    screen.rubSound.play();
    if (water_.alpha > 0) return;
    tasks_.finish(dryWipe);
}

void WipeStation::putBack(const Tool& /*tool*/) {
    screen.facePack.settle();
}

}  // namespace marivelle::level2
