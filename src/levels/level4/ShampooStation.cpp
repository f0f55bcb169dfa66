#include "levels/level4/ShampooStation.h"

namespace marivelle::level4 {
namespace {

constexpr Tool palm{.item = "shampoo",
                    .symbol = "Dpalm_Level4",
                    .home = {89.9, 692.15},
                    .away = Away::unchanged,
                    .shrinks = true,
                    .hint = Hint::applyShampooHint_Level4,
                    .hintPictures = hairHint};
constexpr Tool shower = handShower({.item = "handShower1",
                                    .symbol = "DhandShower_Level4",
                                    .home = {323.65, 739.95},
                                    .hint = Hint::washShampooHint_Level4,
                                    .hintPictures = hairHint});

constexpr int zoneCount = 18;
constexpr std::size_t zonesSpared = 10;  // So many may stay dry, and her hair still washes.
constexpr std::size_t foamCap = 19;

}  // namespace

std::string_view ShampooStation::firstItem() const {
    return palm.item;
}

ShampooStation::ShampooStation(Level4_A& owner)
    : SpaStation(owner),
      foam_(owner, foamCap),
      // Her hair is washed for good once the shower has shown Next, which a new palmful hides again.
      tasks_(owner, {{&palm, &lathered_},
                     {.tool = &shower,
                      .doneWhen = [this] { return screen.nextShown(); },
                      .ends = {.exclaims = true}}}) {
    heroine.letHairDown();
    // The foam grows at the finger, but lies only on her hair: never over her face or eyes.
    foam_.keepWithin(heroine.at("latherArea"));
}

void ShampooStation::press(const PointerEvent& event) {
    if (event.name() == palm.item) pressShampoo();
    if (panel_ && panel_->offers(event.target)) choose(event.name());
    if (event.name() == shower.item) {
        panel_.reset();
        screen.moveCntr.reset();
        screen.take(shower);
    }
}

// One press opens the panel, and the next takes a palmful.
void ShampooStation::pressShampoo() {
    if (!panel_) {
        panel_ = makeView<SidePanel>(screen, "ShampooPannel_Level4");
        return;
    }
    if (foamSymbol_.empty()) return;
    panel_.reset();
    screen.hideNext();
    zones_.show(screen.clip(), numbered("hitShampoo", zoneCount));
    screen.take(palm);
}

void ShampooStation::choose(const std::string& key) {
    foamSymbol_ = screen.level.symbol(std::string("ShampooFoam") + key.back());
    screen.item(palm.item).gotoAndStop(key);
    screen.fx.showSparkle({89.95, 712.3}, 1.5);
}

void ShampooStation::move(const PointerEvent& event) {
    hand.holds(palm) ? lather(event.position) : rinse(event.position);
}

void ShampooStation::lather(Point pointer) {
    const std::size_t touched = zones_.consume(pointer);
    if (touched == 0) return;
    foam_.grow(foamSymbol_, pointer, 1, touched);
    screen.rubSound.play("bubble_sound");

    if (zones_.left() > zonesSpared) return;
    tasks_.record(palm);
    screen.hints.learn(palm);
    if (zones_.left() > 0) return;
    tasks_.celebrate(palm);
    tasks_.guide();
}

void ShampooStation::rinse(Point pointer) {
    foam_.rinseAt(pointer);
    if (!lathered_ || !screen.moveCntr.every(4)) return;
    fadeFront("hair2", 1.5, 1);
    fadeFront("defaultHair", 1, 0);
    for (Clip* oil : heroine.hair("oilMC")) oil->alpha -= 0.09;
    if (washed_ || !looksWashed()) return;
    washed_ = true;
    tasks_.celebrate(shower);
}

bool ShampooStation::looksWashed() const {
    return heroine.hair("hair2").front()->alpha >= 0.9;
}

void ShampooStation::putBack(const Tool& tool) {
    zones_.hide();
    // Next comes as the shower sets off home, not when it lands, so it is shown here.
    if (&tool == &shower && looksWashed()) screen.showNext();
}

}  // namespace marivelle::level4
