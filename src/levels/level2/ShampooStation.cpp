#include "levels/level2/ShampooStation.h"

namespace marivelle::level2 {
namespace {

constexpr Tool palm{.item = "shampoo",
                    .symbol = "Dpalm_Level2",
                    .home = {124.2, 690.95},
                    .away = Away::unchanged,
                    .shrinks = true,
                    .homeOnRelease = true,
                    .hint = Hint::applyShampooHint_Level2,
                    .hintPictures = hairHint};
constexpr Tool shower = handShower({.item = "handShower1",
                                    .symbol = "DhandShower_Level2",
                                    .home = {309.05, 729.35},
                                    .hint = Hint::washShampooHint_Level2,
                                    .hintPictures = hairHint});

// The palm lathers only while no more puffs than this stand on her hair: rinsing some lets it go on.
constexpr std::size_t mostFoam = 18;

}  // namespace

// The shower's task is the ink rinsed out of her hair on this screen: one built after the kitchen washes it
// again, whatever the look state says. Every full lather is cheered, though the palm's task is done already.
std::string_view ShampooStation::firstItem() const {
    return palm.item;
}

ShampooStation::ShampooStation(Level2_A& owner)
    : SpaStation(owner),
      foam_(owner, Foam::uncapped, 2),
      tasks_(owner,
             {{.tool = &palm, .flag = &look.shampooActivityCompleted, .ends = {.leadsOn = false}},
              {.tool = &shower, .ends = {.chimes = false, .exclaims = true}}},
             TaskList::Landing::quiet) {
    // The foam grows at the finger, but lies only on her hair: never over her face or eyes.
    foam_.keepWithin(head.at("latherArea"));
}

void ShampooStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) return pressBottle();
    if (event.name() == shower.item) return screen.takeShower(shower, look.shampooActivityCompleted);
    if (panel_ && panel_->offers(event.target)) choose(event.name());
}

void ShampooStation::pressBottle() {
    if (!panel_) {
        panel_ = makeView<SidePanel>(screen, "ShampooPannel_Level2");
    } else if (screen.item(palm.item).label() != "shampoo1") {
        panel_.reset();
        zones_.arm(screen.clip(), numbered("hitShampoo", 18));
        screen.take(palm);
    }
}

void ShampooStation::choose(const std::string& key) {
    screen.playEffects("object_selected");
    look.currentShampoo = key;
    screen.item(palm.item).gotoAndStop(key);
    screen.fx.showSparkle({125.85, 668.6});
}

void ShampooStation::move(const PointerEvent& event) {
    hand.holds(palm) ? lather(event.position) : rinse(event.position);
}

void ShampooStation::lather(Point pointer) {
    if (foam_.size() > mostFoam) return;
    const std::size_t spots = zones_.consume(pointer).size();
    if (spots == 0) return;
    const std::string symbol = std::string("ShampooFoam") + look.currentShampoo.back() + "_Level2";
    foam_.grow(symbol, pointer, 1, spots);
    screen.rubSound.play("bubble_sound");
    screen.hints.learn(palm);
    if (!zones_.done()) return;
    tasks_.record(palm);
    tasks_.celebrate(palm);
}

// The ink comes out only of hair that has been lathered all over. Rinsing before that still runs up the count
// that the next tool goes on from.
void ShampooStation::rinse(Point pointer) {
    foam_.rinseAt(pointer);
    if (screen.drench()) screen.hints.learn(shower);
    if (!screen.moveCntr.every(4, look.shampooActivityCompleted)) return;
    head.washHair();
    Clip& ink = head.at("hairInk");
    ink.alpha -= 0.05;
    if (ink.alpha <= 0 && tasks_.finish(shower)) look.hairInkGone = true;
}

void ShampooStation::putBack(const Tool& tool) {
    if (&tool == &shower) head.drops.clear();
}

}  // namespace marivelle::level2
