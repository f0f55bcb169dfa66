#include "levels/level2/CleanserStation.h"

namespace marivelle::level2 {
namespace {

constexpr Tool palm{.item = "facialCleanser",
                    .symbol = "Dpalm_Level2",
                    .home = {114.25, 658.05},
                    .away = Away::unchanged,
                    .shutsEyes = true,
                    .shrinks = true,
                    .hint = Hint::facialCleanserHint_Level2,
                    .hintPictures = faceHint};
constexpr Tool wetTissue{.item = "wetTissue",
                         .symbol = "DwetTissue_Level2",
                         .home = {348.9, 694.85},
                         .shutsEyes = true,
                         .shrinks = true,
                         .hint = Hint::wetTissueHint_Level2,
                         .hintPictures = faceHint};

}  // namespace

// The cleanser can be spread again once it is off, so the palm is due whenever her face is bare. The wet
// tissue is due only until it has first wiped the cleanser off on this screen, though each wipe is cheered.
std::string_view CleanserStation::firstItem() const {
    return palm.item;
}

CleanserStation::CleanserStation(Level2_A& owner)
    : SpaStation(owner),
      cleanser_(head.at("cleanser")),
      coat_(owner, cleanser_),
      tasks_(owner, {{.tool = &palm,
                      .doneWhen = [this] { return coat_.on(); },
                      .ends = {.chimes = false, .sendsHome = true}},
                     {.tool = &wetTissue,
                      .doneWhen = [this] { return !coat_.on() || tasks_.finishedHere(wetTissue); },
                      .ends = {.chimes = false, .exclaims = true, .sendsHome = true}}}) {}

void CleanserStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) {
        screen.take(palm);
        coat_.spreadWith(65);
    } else if (event.name() == wetTissue.item) {
        screen.take(wetTissue, coat_.on());
        coat_.wipeSpreadWith(50);
    }
}

void CleanserStation::move(const PointerEvent& event) {
    if (!coat_.working() || !faceHit().holds(event.position)) return;
    hand.holds(palm) ? spread(event.position) : wipe(event.position);
}

// The cleanser takes the water with it only where it goes on.
void CleanserStation::spread(Point pointer) {
    const bool covered = coat_.rub(pointer);
    if (coat_.touchedNew()) head.drops.clear();
    if (covered) tasks_.finish(palm);
}

void CleanserStation::wipe(Point pointer) {
    if (screen.moveCntr.every(4) && look.dirtAlpha > 0.25) head.fadeInk(0.05);
    if (coat_.rub(pointer)) tasks_.finish(wetTissue);
}

void CleanserStation::putBack(const Tool& /*tool*/) {
    coat_.settle();
}

}  // namespace marivelle::level2
