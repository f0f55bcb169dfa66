/*
 * Runs three jobs on one set of twelve hair patches: conditioner makes them visible, the shower
 * fades them out, and the towel covers the hair. Taking the conditioner or the shower arms the
 * patches that the tool can work on, and moves then use them up. The flags applied_, washed_ and
 * wrapped_ are shared with the task list, and washed_ opens the way for the towel. Once wrapped_
 * is set, moves do nothing more.
 */
#include "levels/level4/ConditionerStation.h"

namespace marivelle::level4 {
namespace {

constexpr Tool palm{.item = "conditioner",
                    .symbol = "Dpalm_Level4",
                    .home = {107.75, 702},
                    .away = Away::unchanged,
                    .shrinks = true,
                    .hint = Hint::applyConditionerHint_Level4,
                    .hintPictures = hairHint};
constexpr Tool shower = handShower({.item = "handShower2",
                                    .symbol = "DhandShower_Level4",
                                    .home = {157.9, 767.2},
                                    .hint = Hint::washConditionerHint_Level4,
                                    .hintPictures = hairHint});
constexpr Tool towel{.item = "towel", .symbol = "Dtowel2_Level4", .home = {345.45, 706.55}, .runs = true};

std::vector<std::string> patchNames() {
    return numbered("conditioner", 12);
}

}  // namespace

std::string_view ConditionerStation::firstItem() const {
    return palm.item;
}

ConditionerStation::ConditionerStation(Level4_A& owner)
    : SpaStation(owner),
      tasks_(owner, {{&palm, &applied_},
                     {&shower, &washed_},
                     {.tool = &towel, .flag = &wrapped_, .ends = {.chimes = false, .exclaims = true}}}) {}

void ConditionerStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) takeConditioner();
    if (event.name() == shower.item) {
        screen.take(shower, !wrapped_);
        // All twelve are armed on every take, including those that an earlier go has rinsed.
        patches_.arm(heroine.clip(), patchNames());
    }
    if (event.name() == towel.item && !wrapped_) {
        screen.take(towel);
        if (applied_ && washed_) screen.prompt("heroine");
    }
}

void ConditionerStation::takeConditioner() {
    screen.take(palm, !wrapped_);
    std::vector<std::string> bare = patchNames();
    // Patches that show conditioner are left out, so a new go carries on from the last: with 8 of
    // 12 covered, 4 are armed.
    std::erase_if(bare, [this](const std::string& name) { return heroine.at(name).alpha > 0; });
    patches_.arm(heroine.clip(), bare);
}

void ConditionerStation::move(const PointerEvent& event) {
    if (wrapped_) return;
    if (hand.holds(palm)) spread(event.position);
    if (hand.holds(shower)) rinse(event.position);
    if (hand.holds(towel) && washed_ && onCrown(event.position)) wrap();
}

void ConditionerStation::spread(Point pointer) {
    screen.rubSound.play();
    const std::vector<ClipPtr> covered = patches_.consume(pointer);
    for (const ClipPtr& patch : covered) patch->alpha = 1;
    if (patches_.left().size() <= 5) screen.hints.learn(palm);
    // Asking for a patch covered by this very move keeps later moves over finished hair from
    // handing on again.
    if (!covered.empty() && patches_.done()) tasks_.handOn(palm);
}

// Say 9 of 12 patches were rinsed in an earlier go: once this one has used up the other 3, the 9
// left are all at alpha 0 and the step is done. The alpha test also asks for applied_, because
// with no conditioner showing it would pass on the first move.
void ConditionerStation::rinse(Point pointer) {
    for (const ClipPtr& patch : patches_.consume(pointer))
        scope.tween(*patch, 0.5, {.alpha = 0}, Ease::circIn);
    // A patch that an earlier go has washed cannot be seen, so it must not hold the step up.
    const bool clean =
        patches_.done() || (applied_ && std::ranges::all_of(patches_.left(), [](const ClipPtr& patch) {
                                return patch->alpha <= 0;
                            }));
    if (clean) tasks_.finish(shower);
}

void ConditionerStation::wrap() {
    hand.drop();
    scope.cancelAll();
    // Cancelling can stop a rinse halfway and leave a patch partly visible, so each is cleared by
    // hand, after the tweens are gone.
    for (const std::string& name : patchNames()) heroine.at(name).alpha = 0;
    heroine.wrapInTowel();
    heroine.drops.clear();
    screen.prompt("none");
    tasks_.finish(towel);
    tasks_.guide();
}

void ConditionerStation::putBack(const Tool& /*tool*/) {
    screen.prompt("none");
}

}  // namespace marivelle::level4
