/*
 * Oils her hair one side at a time, with oiling_ holding how far the side she shows has come.
 * Targets wait while it is bare, each drop passes through pouring, the last drop opens rubbing,
 * and the last spot worked in makes it rubbedIn. Pointer events move that state on, and guide()
 * turns it into the next hint, prompt or pointer. The front comes first; turning her round sets
 * the state back to bare for the back, where the massage follows.
 */
#include "levels/level4/OilStation.h"

namespace marivelle::level4 {
namespace {

constexpr Tool bottle{.item = "oil", .symbol = "Doil_Level4", .home = {91.05, 649.8}, .away = Away::blank};
constexpr Tool massageTool{.item = "massageTool",
                           .symbol = "DmassageTool_Level4",
                           .home = {411.25, 720.4},
                           .away = Away::blank,
                           .turn = -90,
                           .hint = Hint::massageHint_Level4,
                           .hintPictures = hairHint};

/// What differs between her front and her back.
struct Side {
    // The order must match the numbered oil clips, because pourAtTip() looks a place up by the
    // spot's index. The size also sets how many spots a side has: six in front, eight behind.
    std::span<const Point> dropPlaces;  ///< Where the bottle pours for each spot.
    double sheenPerRub;
    Tool fingers;  ///< Rubbing needs no tool, but has a hint.
};

constexpr auto frontPlaces = std::to_array<Point>(
    {{261.6, 483.7}, {249.6, 286.7}, {313.6, 193.7}, {434.6, 223.5}, {468.6, 304.5}, {491.75, 469.5}});
constexpr auto backPlaces = std::to_array<Point>({{249.25, 286.55},
                                                  {314.1, 196.4},
                                                  {433.4, 224.3},
                                                  {467.85, 306.35},
                                                  {358.8, 362.1},
                                                  {473.3, 525.3},
                                                  {340.95, 523.25},
                                                  {273.1, 466.45}});
constexpr Side front{frontPlaces, 0.09, {.hint = Hint::spreadOilHint_Level4, .hintPictures = hairHint}};
constexpr Side back{backPlaces, 0.07, {.hint = Hint::spreadOil2Hint_Level4, .hintPictures = hairHint}};

constexpr int strandCount = 19;

const Side& sideOf(const Heroine& heroine) {
    return heroine.facesFront() ? front : back;
}

// Each rub moves the spot's inner oil clip on by one frame, so its label tells when the spot is
// finished.
bool rubbedIn(const Clip* spot) {
    return spot->at("oil").label() == "end";
}

}  // namespace

std::string_view OilStation::firstItem() const {
    return bottle.item;
}

OilStation::OilStation(Level4_A& owner) : SpaStation(owner) {
    screen.item(bottle.item).gotoAndStop(screen.look.currentOil);
}

// Built afresh on each call, since the count depends on which way she faces at that moment.
std::vector<Clip*> OilStation::spots() const {
    std::vector<Clip*> spots;
    const int count = static_cast<int>(sideOf(heroine).dropPlaces.size());
    for (const std::string& name : numbered("oil", count)) spots.push_back(&heroine.at(name));
    return spots;
}

// Her back has a single oil layer and her front a set of them; both come back as a list so that
// rub() can treat them alike.
std::vector<Clip*> OilStation::oilLayers() const {
    if (!heroine.facesFront()) return {&heroine.at("hair.oilMC")};
    const auto layers = heroine.hair("oilMC");
    return {layers.begin(), layers.end()};
}

void OilStation::guide() {
    if (oiling_ == Oiling::rubbing) return screen.hints.show(sideOf(heroine).fingers);
    if (oiling_ == Oiling::bare) return screen.pointTo(bottle.item);
    if (heroine.facesFront()) return screen.prompt("heroine");
    screen.pointTo(massaged_ ? std::string_view() : massageTool.item);
}

void OilStation::press(const PointerEvent& event) {
    if (oiling_ == Oiling::pouring) return;
    // Until an oil has been mixed, pressing the bottle opens the mixing game instead of taking it.
    if (event.name() == bottle.item)
        return screen.look.oilMixed() ? takeBottle() : screen.level.createMiniGame();
    if (event.name() == massageTool.item) takeMassageTool();
    if (event.name() == "char" && screen.prompts("heroine")) turnHerRound();
}

// Taking the bottle starts this side's drops over.
void OilStation::takeBottle() {
    screen.take(bottle).gotoAndStop(screen.look.currentOil);
    screen.prompt("none");
    oiling_ = Oiling::bare;
    // The count and the target labels start over together: drops_ must equal the number of spots
    // that have lost their target.
    drops_ = 0;
    for (Clip* spot : spots()) spot->gotoAndStop("target");
}

// The first drop falls when the bottle is let go, and the others at a press.
void OilStation::lift() {
    if (hand.working() && hand.holds(bottle) && drops_ == 0) pourAtTip();
    if (heroine.facesFront()) heroine.setEyes("open");
}

void OilStation::pressWithTool() {
    if (hand.holds(bottle) && drops_ > 0) pourAtTip();
}

// Pours on the first spot in order that still shows its target and lies under the tip. With none
// there, nothing changes and the bottle stays in hand.
void OilStation::pourAtTip() {
    const std::vector<Clip*> all = spots();
    const auto found = std::ranges::find_if(
        all, [&](const Clip* spot) { return spot->label() == "target" && spot->holds(hand.tipPoint()); });
    if (found == all.end()) return;

    oiling_ = Oiling::pouring;
    screen.hideNext();
    hand.drop();
    Clip& spot = **found;
    // Leaving the target label takes the spot out of the search above, so it cannot be poured on
    // twice.
    spot.gotoAndStop("blank");
    // The third spot in front has index 2, so the bottle pours at {313.6, 193.7}.
    const auto index = static_cast<std::size_t>(found - all.begin());
    Clip& pour = screen.fx.playOnce("OilDropping_Level4", sideOf(heroine).dropPlaces[index]);
    pour.name = "pouring";
    for (const char* part : {"bottle", "drop"}) pour.at(part).gotoAndStop(screen.look.currentOil);
    scope.onceCue(pour, "drip", [this] { screen.playEffects("oil_drop"); });
    // The captured spot is her clip itself, not an element of the local list, which is gone when
    // the cue comes.
    scope.onceCue(pour, "splash", [this, &spot] { spot.gotoAndStop(screen.look.currentOil); });
    scope.onceCue(pour, "poured", [this] { oilDroppingDone(); });
}

void OilStation::oilDroppingDone() {
    // In front the fifth drop gives 5 < 6 and the bottle comes back to the hand; the sixth gives 6
    // < 6, which fails, and rubbing begins.
    if (++drops_ < spots().size()) {
        hand.take(bottle, nullptr).gotoAndStop(screen.look.currentOil);
        hand.sticky = true;
        return;
    }
    oiling_ = Oiling::rubbing;
    screen.item(bottle.item).gotoAndStop(screen.look.currentOil);
    guide();
}

bool OilStation::stroke(const PointerEvent& event) {
    // In front she is rubbed with the pointer held down; behind, moving it is enough.
    if (oiling_ != Oiling::rubbing || (heroine.facesFront() && !event.pressed)) return false;
    screen.rubSound.play();
    const std::vector<Clip*> all = spots();
    for (Clip* spot : all) {
        if (spot->holds(event.position)) rub(*spot);
    }
    // Spots may finish in any order, and the side is done when the last one is.
    if (std::ranges::all_of(all, rubbedIn)) finishRubbing();
    return true;
}

void OilStation::rub(Clip& spot) {
    spot.at("oil").nextFrame();
    if (heroine.facesFront()) heroine.setEyes(spot.name);
    for (Clip* layer : oilLayers()) {
        layer->gotoAndStop(screen.look.currentOil);
        // The frame has already moved on, so the rub that brings a spot to its end adds no more
        // sheen.
        if (layer->alpha < 1 && !rubbedIn(&spot)) layer->alpha += sideOf(heroine).sheenPerRub;
    }
}

void OilStation::finishRubbing() {
    // Set first, so that stroke() turns down further rubbing and the side is finished once.
    oiling_ = Oiling::rubbedIn;
    screen.hints.learn(sideOf(heroine).fingers);
    if (heroine.facesFront()) {
        heroine.setEyes("open");
        fadeFront("frizz", 1, 0);
    } else {
        fade(heroine.at("hair.mHair.frizz"), 1, 0);
    }
    screen.fx.celebrate();
    if (!massaged_) screen.fx.playRandomExp();
    guide();
}

void OilStation::turnHerRound() {
    heroine.turnAway();
    screen.prompt("none");
    screen.fx.endCelebration();
    // The state now speaks for her back. drops_ can keep its old count, as takeBottle() clears it.
    oiling_ = Oiling::bare;
    guide();
}

void OilStation::takeMassageTool() {
    screen.hints.remove();
    screen.take(massageTool, !heroine.facesFront() && oiling_ == Oiling::rubbedIn);
    screen.prompt("none");
    // Taking the tool again must not arm the strands a second time, or knots already kneaded would
    // count as untouched.
    if (heroine.facesFront() || heroine.at("hair").label() == "massaging") return;
    heroine.at("hair").gotoAndStop("massaging");
    strands_.arm(heroine.at("hair.strands"), numbered("hair", strandCount));
}

// The tool kneads each knot that it meets, and meets no other until it has finished.
void OilStation::move(const PointerEvent& /*event*/) {
    // Frame 1 is the tool at rest; playing from frame 2 below shuts out further moves until the
    // clip returns there.
    if (!hand.holds(massageTool) || hand.clip().frame() != 1) return;
    const std::vector<ClipPtr> loosened = strands_.consume(hand.tipPoint());
    if (loosened.empty()) return;
    for (const ClipPtr& strand : loosened) strand->nextFrame();
    hand.clip().gotoAndPlay(2);
    if (!strands_.done()) return;
    // Set before guide(), which would otherwise point at the massage tool again.
    massaged_ = true;
    screen.hints.learn(massageTool);
    hand.putAway();
    screen.fx.playRandomExp();
    guide();
}

void OilStation::putBack(const Tool& tool) {
    if (&tool != &bottle) return;
    for (Clip* spot : spots()) spot->gotoAndStop("blank");
    // Taking the bottle had set the side back to bare. If her front already shines, it counts as
    // rubbed in again, so she can still be turned round.
    if (heroine.facesFront() && oilLayers().front()->alpha >= 0.9) oiling_ = Oiling::rubbedIn;
}

}  // namespace marivelle::level4
