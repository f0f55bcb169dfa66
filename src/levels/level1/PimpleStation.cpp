/*
 * Takes each pimple through two stages, popping with the acne tool and healing with ice, and
 * records both in the shared Look. A press takes a tool, and moves look for a pimple under its tip
 * that is ready for that tool. Each hit changes the pimple's picture, sets its mark and reports to
 * the task list.
 */
#include "levels/level1/PimpleStation.h"

#include "levels/level1/HintPictures.h"

namespace marivelle::level1 {
namespace {

constexpr Tool acneRemoval{.item = "acneRemoval",
                           .symbol = "DacneRemoval_Level1",
                           .home = {110.15, 760.4},
                           .turn = -35,
                           .runs = true,
                           .hint = Hint::acneRemovalHint_Level1,
                           .hintPictures = pimpleHint};
constexpr Tool ice{.item = "ice",
                   .symbol = "Dice_Level1",
                   .home = {370.75, 678.7},
                   .runs = true,
                   .hint = Hint::iceHint_Level1,
                   .hintPictures = pimpleHint};

}  // namespace

std::string_view PimpleStation::firstItem() const {
    return acneRemoval.item;
}

// Both tasks read the marks in look through doneWhen, so pimples treated earlier count as well.
PimpleStation::PimpleStation(Level1_A& owner)
    : FaceStation(owner),
      tasks_(owner, {{.tool = &acneRemoval,
                      .doneWhen = [this] { return look.acneRemovalToolUsed(); },
                      .ends = {.sendsHome = true}},
                     {.tool = &ice,
                      .doneWhen = [this] { return look.pimpleActivityCompleted(); },
                      .ends = applauded}}) {}

void PimpleStation::press(const PointerEvent& event) {
    if (event.name() == acneRemoval.item) screen.take(acneRemoval);
    // The arrow points at the first pimple, so it shows only while that one waits for the ice.
    if (event.name() == ice.item) screen.take(ice, face.pimple(0).frame() == Face::popped);
}

void PimpleStation::move(const PointerEvent& /*event*/) {
    const bool icing = hand.holds(ice);
    for (int i = 0; i < pimpleCount; ++i) {
        // Ice works only on a popped pimple that is not yet healed. If only pimple 0 is popped,
        // ice can touch just that one and the acne tool the other four.
        const bool waits =
            icing ? look.pimpleDone.at(i) && !look.pimpleRemoved.at(i) : !look.pimpleDone.at(i);
        if (!waits || !face.pimple(i).holds(hand.tipPoint())) continue;
        screen.playEffects("pimple");
        screen.hints.learn(*hand.tool());
        // One pimple at most is treated per move, even if the tip touches two.
        return icing ? heal(i) : pop(i);
    }
}

void PimpleStation::pop(int pimple) {
    face.pimple(pimple).gotoAndStop(Face::popped);
    // Marked before finish(), because the task's test reads these marks and turns true only with
    // the fifth.
    look.pimpleDone.at(pimple) = true;
    tasks_.finish(acneRemoval);
}

void PimpleStation::heal(int pimple) {
    face.pimple(pimple).gotoAndStop("blank");
    look.pimpleRemoved.at(pimple) = true;
    tasks_.finish(ice);
}

}  // namespace marivelle::level1
