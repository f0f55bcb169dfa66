/*
 * Runs the hair page, where conditioner is spread in blobs, rinsed out with the shower and
 * followed by a towel wrap. The list of unrinsed blobs belongs to the screen, not to this station;
 * taking the palm fills it and rinsing empties it. Once the towel is on, a flag in the shared look
 * stops both spreading and rinsing.
 */
#include "levels/level2/ConditionerStation.h"

namespace marivelle::level2 {
namespace {

constexpr std::array towelHint{HintPicture{"Arrow_Level2", {98.8, 173.85}, -131.7567}};

constexpr Tool palm{.item = "conditioner",
                    .symbol = "Dpalm_Level2",
                    .home = {107.75, 692},
                    .away = Away::unchanged,
                    .shrinks = true,
                    .homeOnRelease = true,
                    .hint = Hint::applyConditionerHint_Level2,
                    .hintPictures = hairHint};
constexpr Tool shower = handShower({.item = "handShower2",
                                    .symbol = "DhandShower_Level2",
                                    .home = {177.6, 735.4},
                                    .hint = Hint::washConditionerHint_Level2,
                                    .hintPictures = hairHint});
constexpr Tool towel{.item = "towel",
                     .symbol = "Dtowel2_Level2",
                     .home = {370.8, 659.6},
                     .runs = true,
                     .hint = Hint::towelHint_Level2,
                     .hintPictures = towelHint};

}  // namespace

// The one source of the twelve names, so that the blobs spread are the same as those to be rinsed.
std::vector<std::string> ConditionerStation::blobs() {
    return numbered("conditioner", 12);
}

std::string_view ConditionerStation::firstItem() const {
    return palm.item;
}

// The palm has no task of its own; only a full rinse and the wrap are cheered.
ConditionerStation::ConditionerStation(Level2_A& owner)
    : SpaStation(owner),
      tasks_(owner,
             {{.tool = &shower, .ends = {.leadsOn = false, .chimes = false, .exclaims = true}},
              {.tool = &towel, .ends = {.chimes = false, .exclaims = true}}},
             TaskList::Landing::quiet) {}

void ConditionerStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) {
        screen.take(palm, !look.towelOnHead);
        // Lists all twelve blobs again, spread or not, so the rinse has to pass over every one to
        // be done.
        screen.unrinsedConditioner.arm(screen.at("char"), blobs());
    }
    if (event.name() == shower.item) screen.takeShower(shower, !look.towelOnHead);
    if (event.name() == towel.item) screen.take(towel);
}

// Under the towel her hair takes no more conditioner and no more rinsing; the towel itself may wrap it again.
void ConditionerStation::move(const PointerEvent& event) {
    // Comes before the towel test so that a wrapped head can be wrapped again; wrap() sets the
    // flag, and the same move then ends at that test.
    if (hand.holds(towel) && screen.at("hitHead").holds(event.position)) wrap();
    if (look.towelOnHead) return;
    if (hand.holds(palm)) condition(event.position);
    if (hand.holds(shower)) rinse(event.position);
}

void ConditionerStation::condition(Point pointer) {
    for (const std::string& name : blobs()) {
        Clip& blob = head.at(name);
        // Only a fully clear blob can be laid, so one that is still fading out is skipped until it
        // reaches 0. The loop goes on after a hit, so one move can lay several.
        if (blob.alpha != 0 || !blob.holds(pointer)) continue;
        screen.rubSound.play();
        blob.alpha = 1;
        screen.hints.learn(palm);
    }
}

void ConditionerStation::rinse(Point pointer) {
    // A blob touched by the water leaves the list at once, though its fading takes longer.
    for (const ClipPtr& blob : screen.unrinsedConditioner.consume(pointer)) head.rinseOut(*blob);
    screen.drench();
    if (screen.unrinsedConditioner.done()) tasks_.finish(shower);
}

void ConditionerStation::wrap() {
    // Must come first among these steps only in effect: no unrinsed blob may show once the towel
    // is on.
    clearBlobs();
    tasks_.celebrate(towel);
    look.towelOnHead = true;
    hand.drop();
    head.showHair(Head::Hair::towel);
}

// Those already rinsed fade on.
void ConditionerStation::clearBlobs() {
    // If five of the twelve have been rinsed, the other seven vanish at once.
    for (const ClipPtr& blob : screen.unrinsedConditioner.left()) blob->alpha = 0;
}

void ConditionerStation::putBack(const Tool& tool) {
    // Drops last only as long as the shower is in use; putting back the palm or towel leaves them
    // alone.
    if (&tool == &shower) head.drops.clear();
}

}  // namespace marivelle::level2
