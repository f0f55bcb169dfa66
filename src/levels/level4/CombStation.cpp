/*
 * Takes the hair from tangled to tied by way of two tools. Pointer moves with the comb are counted
 * until smooth() starts the fades, and the end of the main fade marks the hair as combed. Only
 * then can the scrunchy tie it, and the end of that fade brings up Next. The single state hair_
 * decides what each press and move may do, and the task list reads it too.
 */
#include "levels/level4/CombStation.h"

namespace marivelle::level4 {
namespace {

constexpr Tool comb{.item = "comb",
                    .symbol = "Dcomb_Level4",
                    .home = {112.2, 741.85},
                    .away = Away::blank,
                    .hint = Hint::combHint_Level4,
                    .hintPictures = hairHint};
constexpr Tool scrunchy{
    .item = "scrunchy", .symbol = "Dscrunchy_Level4", .home = {361, 706.15}, .away = Away::blank};

constexpr int combMoves = 60;

}  // namespace

std::string_view CombStation::firstItem() const {
    return comb.item;
}

CombStation::CombStation(Level4_A& owner)
    : SpaStation(owner),
      tasks_(
          owner,
          {{.tool = &comb, .doneWhen = [this] { return hair_ >= Hair::combed; }, .ends = {.sendsHome = true}},
           {.tool = &scrunchy,
            .doneWhen = [this] { return hair_ == Hair::tied; },
            .ends = {.chimes = false, .exclaims = true}}},
          TaskList::Landing::quiet) {
    // Both styles get the frame of the chosen oil here, because smooth() and tie() change nothing
    // but their alpha.
    for (const char* style : {"hair.sHair", "hair.pHair"})
        heroine.at(style).gotoAndStop(screen.look.currentOil);
}

void CombStation::press(const PointerEvent& event) {
    if (event.name() == comb.item) {
        screen.take(comb);
        // Each new grip on the comb starts the count again, so moves from an earlier go are not
        // carried over.
        screen.moveCntr.reset();
    }
    if (event.name() == scrunchy.item && hair_ != Hair::tied) {
        screen.take(scrunchy);
        if (hair_ == Hair::combed) screen.prompt("scrunchy");
    }
}

void CombStation::move(const PointerEvent& event) {
    if (hand.holds(scrunchy) && hair_ == Hair::combed && onCrown(event.position)) return tie();
    if (!hand.holds(comb) || hair_ == Hair::tied || !onHair(event.position)) return;
    screen.rubSound.play();
    // Combed hair still makes the rubbing sound, but moves are counted only while it is tangled.
    if (hair_ == Hair::tangled && screen.moveCntr.every(combMoves)) smooth();
}

void CombStation::smooth() {
    // Leaving tangled at once keeps further moves from starting the fades a second time. The
    // comb's task is not done yet, since that takes combed.
    hair_ = Hair::smoothing;
    fade(heroine.at("hair.mHair"), 2, 0);
    fade(heroine.at("hair.strands"), 2, 0);
    fade(heroine.at("hair.oilMC"), 1.5, 0);
    fade(heroine.at("hair.sHair"), 2, 1).then([this] { onHairChange(); });
}

void CombStation::onHairChange() {
    hair_ = Hair::combed;
    tasks_.finish(comb);
}

void CombStation::tie() {
    // Set first, so that move() ignores both tools from here on.
    hair_ = Hair::tied;
    screen.prompt("none");
    hand.drop();
    fade(heroine.at("hair.pHair"), 1, 1);
    fade(heroine.at("hair.sHair"), 1, 0).then([this] { screen.showNext(); });
    tasks_.finish(scrunchy);
}

// Next comes only once the tied hair has faded in, so a comb that lands while it fades leads nowhere.
void CombStation::landed(const Tool& /*tool*/) {
    if (hair_ != Hair::tied || screen.nextShown()) tasks_.guide();
}

void CombStation::putBack(const Tool& tool) {
    screen.prompt("none");
    // Tools are told apart by address, so this works only with a reference to the constant itself,
    // not to a copy.
    if (&tool == &comb) scope.tween(hand.clip(), 0.4, {.scale = 0.7});
}

}  // namespace marivelle::level4
