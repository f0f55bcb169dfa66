/*
 * Handles two independent jobs on wet hair. The serum counts pointer moves over the hair, while
 * the dryer uses up target zones with the tip of the tool. Either job ends with a fade to a new
 * hair stage and reports through finish(), which records it and asks the task list what comes
 * next. Taking the dryer lays out the zones, and putting a tool back removes them together with
 * the water drops.
 */
#include "levels/level4/DryerStation.h"

#include <array>

namespace marivelle::level4 {
namespace {

constexpr Tool serum{.item = "serum",
                     .symbol = "Dserum_Level4",
                     .home = {80.95, 705.05},
                     .hint = Hint::serumHint_Level4,
                     .hintPictures = hairHint};
constexpr Tool dryer{.item = "dryer",
                     .symbol = "Ddryer_Level4",
                     .home = {360.65, 720.15},
                     .turn = 20,
                     .runs = true,
                     .sound = dryerLoop,
                     .hushesOnLanding = true,
                     .hint = Hint::dryerHint_Level4,
                     .hintPictures = hairHint};

constexpr Emitter hotAir{.symbol = "Spark5_Level4",
                         .perFrame = 5,
                         .cap = 60,
                         .y = {-5, 5},
                         .xVel = {-20, -40},
                         .yVel = 10,
                         .drag = 0.8,
                         .gravity = -0.3,
                         .scale = {0.5, 0.8},
                         .shrink = 1.05};

// The numbers complete the names of clips on the screen: 3 stands for hitShampoo3.
constexpr std::array dryerZones{3, 4, 5, 6, 10, 12, 14, 15};
constexpr int serumMoves = 150;
constexpr int countsPerDrop = 25;

}  // namespace

std::string_view DryerStation::firstItem() const {
    return serum.item;
}

DryerStation::DryerStation(Level4_A& owner)
    : SpaStation(owner),
      tasks_(owner, {{&serum, &serumDone_}, {.tool = &dryer, .flag = &dried_, .ends = {.exclaims = true}}}) {
    // This has to come first, since it sets oilMC to full alpha, which is undone two lines below.
    heroine.letHairDown();
    heroine.setHairAlpha("hair2", 1);
    heroine.setHairAlpha("oilMC", 0);
    heroine.setHairAlpha("defaultHair", 0);
}

void DryerStation::press(const PointerEvent& event) {
    if (event.name() == dryer.item) takeDryer();
    if (event.name() == serum.item) {
        screen.take(serum);
        hand.sticky = true;
        screen.at("serumTargets").visible = true;
    }
}

void DryerStation::takeDryer() {
    std::vector<std::string> names;
    for (const int zone : dryerZones) names.push_back("hitShampoo" + std::to_string(zone));
    zones_.show(screen.clip(), names);
    screen.take(dryer);
    screen.fx.stream(hand, hotAir);
}

void DryerStation::move(const PointerEvent& event) {
    // With the dryer ruled out, whatever is in the hand is treated as the serum.
    if (hand.holds(dryer)) return blow();
    if (onHair(event.position)) spray();
}

void DryerStation::spray() {
    // The spray starts only from its first frame, so moves made while it plays do not restart it.
    if (hand.clip().frame() == 1) {
        hand.clip().gotoAndPlay(2);
        screen.playEffects("hair_spray");
    }
    if (!screen.moveCntr.every(serumMoves)) return;
    fadeFront("serumHair", 1.5, 1);
    screen.at("serumTargets").visible = false;
    tasks_.celebrate(serum);
    hand.putAway();
    finish(serum);
}

// The wetter she still is, the faster the drops run.
void DryerStation::blow() {
    // The counter advances once for each zone left. With 8 zones a move counts 8, so a drop comes
    // about every third move; with 1 zone it takes 25 moves.
    for (std::size_t i = 0; i < zones_.left(); ++i) {
        if (screen.moveCntr.every(countsPerDrop)) heroine.drops.add(WaterDrops::Place::hair);
    }
    // Only the move that uses up the last zone gets past this line, so the fades below start once.
    if (zones_.consume(hand.tip()) == 0 || zones_.left() > 0) return;
    fadeFront("fHair", 1.5, 1);
    // The wet hair fades out from under the locks on her forehead: they stay opaque as they spring back into
    // her fringe, so that they never fade out over her skin. The drops dry off with the hair.
    const std::array<Clip*, 2> layers = heroine.hair("hair2");
    Clip& front = *layers[0];
    fade(*layers[1], 1.5, 0);
    Clip& wet = front.at("wet");
    // The child fades rather than the whole front layer, which would take the locks with it.
    // Afterwards the layer is hidden and the child made opaque again, so that the layer's own
    // alpha is enough to show it another time.
    fade(wet, 1.5, 0).then([&front, &wet] {
        front.alpha = 0;
        wet.alpha = 1;
    });
    Clip& locks = front.at("wetLocks");
    scope.tween(locks, 0.25, {.scaleY = 0}, Ease::linear).then([&locks] { locks.visible = false; });
    for (const ClipPtr& drop : heroine.drops.shown()) fade(*drop, 1.5, 0);
    // The wait matches the 1.5 seconds of the fades, so the task is recorded when the dry hair is
    // fully in.
    scope.after(1.5, [this] { finish(dryer); });
    tasks_.celebrate(dryer);
}

void DryerStation::finish(const Tool& tool) {
    tasks_.record(tool);
    tasks_.guide();
}

void DryerStation::putBack(const Tool& /*tool*/) {
    heroine.drops.clear();
    zones_.hide();
}

}  // namespace marivelle::level4
