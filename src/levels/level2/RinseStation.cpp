/*
 * Takes her face through three tools: press picks one up, move passes on only what happens over
 * her face, and wet, dry or steam reports to the task list when its goal is reached. The shower
 * and the tissue work on the same water_, one filling it and the other drying it, while the
 * steamer is judged by the drops on the head.
 */
#include "levels/level2/RinseStation.h"

namespace marivelle::level2 {
namespace {

constexpr Tool shower = handShower({.item = "handShower",
                                    .symbol = "DhandShower_Level2",
                                    .home = {60.3, 746.15},
                                    .hint = Hint::handShowerHint_Level2,
                                    .hintPictures = faceHint});
constexpr Tool dryTissue{.item = "dryTissue",
                         .symbol = "DdryTissue_Level2",
                         .home = {253.5, 695.15},
                         .shutsEyes = true,
                         .shrinks = true,
                         .hint = Hint::dryTissueHint_Level2,
                         .hintPictures = faceHint};
constexpr Tool steamer{.item = "steamer",
                       .symbol = "Dsteamer_Level2",
                       .home = {390.3, 678.6},
                       .runs = true,
                       .sound = steamLoop,
                       .shutsEyes = true,
                       .hint = Hint::steamerHint_Level2,
                       .hintPictures = faceHint};

}  // namespace

std::string_view RinseStation::firstItem() const {
    return shower.item;
}

RinseStation::RinseStation(Level2_A& owner)
    : SpaStation(owner),
      water_(head.at("waterDrops"), owner.moveCntr, Drying::toNone),
      tasks_(owner,
             {{&shower, &look.handShowerActivityCompleted},
              {.tool = &dryTissue, .flag = &look.dryTissueActivityCompleted, .ends = {.exclaims = true}},
              {.tool = &steamer, .flag = &look.steamerActivityCompleted, .ends = {.exclaims = true}}}) {}

void RinseStation::press(const PointerEvent& event) {
    // Returns at once, because takeShower resets the move count itself.
    if (event.name() == shower.item) return screen.takeShower(shower, true);
    // The hint is shown only while there is still water to dry.
    if (event.name() == dryTissue.item) screen.take(dryTissue, !water_.dried());
    if (event.name() == steamer.item) screen.take(steamer);
    if (hand.working()) screen.moveCntr.reset();
}

void RinseStation::move(const PointerEvent& event) {
    // The steamer is aimed by its tip, the other two by the finger.
    if (!faceHit().holds(hand.holds(steamer) ? hand.tipPoint() : event.position)) return;
    if (hand.holds(shower)) wet();
    if (hand.holds(dryTissue)) dry();
    if (hand.holds(steamer)) steam();
}

void RinseStation::wet() {
    water_.wet();
    if (water_.soaked()) tasks_.finish(shower);
}

void RinseStation::dry() {
    screen.rubSound.play();
    if (water_.dry()) {
        // Each drying step that succeeds fades the ink a little, but none starts at 0.75 or below,
        // so the tissue alone cannot clean her face.
        if (look.dirtAlpha > 0.75) head.fadeInk(Wetness::splash);
        head.drops.clear();
    }
    // The tissue stays in the hand after its work, so rubbing may go on. Without the check on
    // done(), each further move would finish the task again.
    if (!water_.dried() || tasks_.done(dryTissue)) return;
    head.drops.clear();
    tasks_.finish(dryTissue);
}

void RinseStation::steam() {
    if (screen.moveCntr.every(25)) head.drops.add(WaterDrops::Place::face);
    // Drops that already lie on the head count too. From none, at one drop in 25 moves, the sixth
    // comes after about 150 moves.
    if (head.drops.count() >= 6) tasks_.finish(steamer);
}

}  // namespace marivelle::level2
