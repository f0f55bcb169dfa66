/*
 * Runs the potion game as a chain of phases, in which the child's moves start the animations and
 * cues from the art finish them. Bottles are poured one by one until none is left; then the table
 * is cleared, the spatula stirs, and scoops go from the vessel to the pot. `phase_` decides which
 * tools and moves count, and `lead_`, set by the first chosen bottle poured, decides what the
 * mixture becomes. `product_` is written as soon as the mixing ends, so `leave` has to put the old
 * value back if the scoops are not done.
 */
#include "levels/common/Workshop.h"

#include <algorithm>

namespace marivelle {
namespace {

constexpr int scoopsToFill = 3;
constexpr int fillFrame = 3;  ///< The vessel's frame once the mixture is made, with a scoop standing in it.
constexpr double slideSeconds = 0.5;

}  // namespace

Workshop::Workshop(LevelScene& level, const Recipe& recipe, std::vector<std::string*> choices,
                   std::string& product)
    : StepScreen(level, recipe.screen),
      recipe_(recipe),
      choices_(std::move(choices)),
      product_(product),
      productOnEntry_(product),
      poured_(recipe.bottles.size()) {
    bringInBubble();
    for (int bottle = 0; bottle < std::ssize(poured_); ++bottle)
        bottleClip(bottle).gotoAndStop(contents(bottle));
    pulseOn(bottleClip(0));

    scope.onPress([this](const PointerEvent& event) { onPress(event); });
    scope.onRelease([this](const PointerEvent& event) { onRelease(event.position); });
    scope.onMove([this](const PointerEvent& event) {
        // `stir` ends the stirring phase, so the first move over the vessel starts the mixing and
        // later ones do nothing.
        if (phase_ == Phase::stirring && at(recipe_.vesselZone).holds(event.position)) stir();
    });

    // A recipe may leave a sound empty, and its cue then gets no handler. The handler keeps a view
    // of the effect's name, so the text behind it must outlive the screen.
    const auto soundOn = [this](std::string_view cue, std::string_view effect) {
        if (!effect.empty()) scope.onCue(clip(), cue, [this, effect](Clip&) { playEffects(effect); });
    };
    soundOn("stream", recipe.pourSound);
    soundOn("dry", recipe.pourEndSound);
    soundOn("drip", "liquid_pour_in_bottle");
    scope.onCue(clip(), "fill", [this](Clip&) { fillVessel(); });
    scope.onCue(clip(), "poured", [this](Clip&) { poured(); });
    scope.onCue(clip(), "mixed", [this](Clip&) { mixed(); });
    scope.onCue(clip(), "rise", [this](Clip&) { pot_->at("bottle.levelMC").play(); });
    scope.onCue(clip(), "scooped", [this](Clip&) { scooped(); });
}

// `choices_` is indexed by bottle, not by panel: if only bottles 1 and 2 have panels, it still
// needs three entries, of which the first is never read.
std::string Workshop::contents(int bottle) const {
    const Ingredient& ingredient = recipe_.bottles[bottle];
    return ingredient.panel.empty() ? std::string(ingredient.tool.item) : *choices_.at(bottle);
}

std::size_t Workshop::choiceIndex(int bottle) const {
    const auto keys = recipe_.bottles[bottle].keys;
    return std::ranges::find(keys, contents(bottle)) - keys.begin();
}

int Workshop::firstUnpoured() const {
    return static_cast<int>(std::find(poured_.begin(), poured_.end(), false) - poured_.begin());
}

void Workshop::onPress(const PointerEvent& event) {
    // While a bottle pours or a tool is out, no press counts, not even one on Prev.
    if (phase_ == Phase::pouring || hand.tool() != nullptr) return;
    const std::string& name = event.name();
    if (name == "btnPrev") {
        leave();
    } else if (panel_ && panel_->offers(event.target)) {
        choose(name);
    } else if (phase_ == Phase::spatula && name == "spatula") {
        pulse.stop();
        take(recipe_.spatula, "clean", "vessel");
    } else if (phase_ == Phase::capped && name == "hitCap") {
        uncap();
    } else if (phase_ == Phase::scooping && name == "spatula2") {
        take(recipe_.scoop, product_, "pot");
    } else {
        for (int bottle = 0; bottle < std::ssize(poured_); ++bottle) {
            if (name == recipe_.bottles[bottle].tool.item) pressBottle(bottle);
        }
    }
}

void Workshop::onRelease(Point pointer) {
    if (!hand.working()) return;
    // The scoop sees to its prompt itself, because a recipe can have the prompt stay after a miss.
    if (hand.holds(recipe_.scoop)) return releaseScoop();
    prompt("none");
    const bool overVessel = at(recipe_.vesselZone).holds(pointer);
    if (hand.holds(recipe_.spatula)) releaseSpatula(overVessel);
    for (int bottle = 0; bottle < std::ssize(poured_); ++bottle) {
        if (hand.holds(recipe_.bottles[bottle].tool)) releaseBottle(bottle, overVessel);
    }
}

void Workshop::leave() {
    playEffects("click");
    // The third scoop is what makes the new product count; before it, the value from the start of
    // the screen is restored.
    if (scoops_ < scoopsToFill) product_ = productOnEntry_;
    level.startLevel();
}

void Workshop::pulseOn(Clip& target) {
    pulse.stop();
    pulse.start(target);
}

void Workshop::take(const Tool& tool, std::string_view look, std::string_view promptLabel) {
    hand.take(tool, &at(tool.item)).gotoAndStop(look);
    prompt(promptLabel);
}

void Workshop::flyHome(Action landed) {
    playEffects("drop");
    hand.flyHome(std::move(landed));
}

void Workshop::pressBottle(int bottle) {
    const Ingredient& ingredient = recipe_.bottles[bottle];
    const bool offersChoice = !ingredient.panel.empty();
    // A bottle with a panel takes two steps: the first press opens the panel, and a press while
    // that panel is open picks the bottle up, provided something is chosen. With nothing chosen,
    // `choiceIndex` equals the number of keys and the press does nothing.
    if (offersChoice && !(panel_ && panelBottle_ == bottle)) {
        pulseOn(bottleClip(bottle));
        panel_ = makeView<SidePanel>(*this, ingredient.panel);
        panelBottle_ = bottle;
    } else if (!offersChoice || choiceIndex(bottle) < ingredient.keys.size()) {
        if (!(offersChoice && recipe_.chosenBottleKeepsPulse)) pulse.stop();
        take(ingredient.tool, contents(bottle), "vessel");
    }
}

void Workshop::choose(std::string_view tile) {
    const Ingredient& ingredient = recipe_.bottles[panelBottle_];
    for (const std::string_view key : ingredient.keys) {
        // A tile's name may have more after the key: a tile "red2" would choose a key "red". The
        // loop does not stop at a match, so no key of a bottle should begin with another.
        if (!tile.starts_with(key)) continue;
        if (!recipe_.choiceSound.empty()) playEffects(recipe_.choiceSound);
        *choices_.at(panelBottle_) = key;
        bottleClip(panelBottle_).gotoAndStop(key);
        fx.showSparkle(ingredient.sparkle);
    }
}

void Workshop::releaseBottle(int bottle, bool overVessel) {
    if (!overVessel) {
        flyHome([this, bottle] { pulseOn(bottleClip(bottleAfterMiss(bottle))); });
        return;
    }
    const Ingredient& ingredient = recipe_.bottles[bottle];
    hand.drop();
    if (!ingredient.panel.empty()) panel_.reset();
    // This phase holds off presses until the "poured" cue. The handlers of "fill" and "poured"
    // learn from `pouringBottle_` which bottle it was.
    phase_ = Phase::pouring;
    pouringBottle_ = bottle;
    inVessel(ingredient.pour).gotoAndStop(contents(bottle));
}

// The first chosen liquid gives the vessel its colour; a clear one shows only until then.
void Workshop::fillVessel() {
    // Say bottle 0 has no panel and the others do. Pouring 0 shows its look and leaves `lead_`
    // empty, pouring 2 sets `lead_` to 2 and changes the look, and pouring 1 after that returns
    // here.
    if (lead_) return;
    if (!recipe_.bottles[pouringBottle_].panel.empty()) lead_ = pouringBottle_;
    inVessel(recipe_.liquid).gotoAndStop(contents(pouringBottle_));
}

void Workshop::poured() {
    phase_ = Phase::bottles;
    poured_.at(pouringBottle_) = true;
    // The spent bottle stays on the table until `clearTable`, so its input is turned off to keep
    // it from being poured twice.
    bottleClip(pouringBottle_).input = Input::off;
    showSpent(pouringBottle_);
    firstUnpoured() < std::ssize(poured_) ? pulseOn(bottleClip(firstUnpoured())) : clearTable();
}

void Workshop::clearTable() {
    pulse.stop();
    for (const Ingredient& ingredient : recipe_.bottles) {
        Clip& bottle = at(ingredient.tool.item);
        scope.tween(bottle, slideSeconds, {.scale = 0}, Ease::backIn).then([&bottle] { bottle.remove(); });
    }
    // The wait is as long as the bottles take to shrink, so the spatula slides in from x 712.75 to
    // 240 over a cleared table.
    scope.after(slideSeconds, [this] {
        phase_ = Phase::spatula;
        Clip& spatula = clip().add(level.symbol("Spatula"), {712.75, 740.15});
        spatula.name = recipe_.spatula.item;
        scope.tween(spatula, slideSeconds, {.x = 240}, Ease::backOut).then([this, &spatula] {
            // The spatula can be taken as soon as it is added, so it may already be in the vessel
            // when the slide ends; then it must not pulse.
            if (phase_ == Phase::spatula) pulseOn(spatula);
        });
    });
}

void Workshop::releaseSpatula(bool overVessel) {
    if (!overVessel) {
        flyHome([this] { pulseOn(at(recipe_.spatula.item)); });
        return;
    }
    hand.drop();
    phase_ = Phase::stirring;
    at(recipe_.vessel).gotoAndStop(recipe_.stirFrame);
    inVessel("spatula").visible = true;
    // `value` throws if no bottle with a panel was poured, so a recipe needs at least one.
    inVessel(recipe_.liquid).gotoAndStop(mixture(lead_.value()));
    at("rotationHint").gotoAndPlay(2);
}

void Workshop::stir() {
    phase_ = Phase::waiting;
    at("rotationHint").gotoAndStop("blank");
    inVessel("spatula").play();
    inVessel(recipe_.liquid).at("liquid").play();
    inVessel("mixture").gotoAndStop(blend(lead_.value()));
    // The loop runs on until the "mixed" cue, whose handler sends the stop.
    playEffects(spoonLoop.play);
}

void Workshop::mixed() {
    // The product is needed from here on, since both the scoop in the hand and the pot's filling
    // take their look from it.
    product_ = blend(lead_.value());
    playEffects(spoonLoop.stop);
    at(recipe_.vessel).gotoAndStop(fillFrame);
    fx.showSparkle({225.95, 307.6});

    pot_ = clip().add(recipe_.potSymbol, {650, recipe_.potPosition.y}).share();
    pot_->name = recipe_.pot;
    clip().adopt(at("hand1"));
    scope.tween(*pot_, slideSeconds, {.x = recipe_.potPosition.x}, Ease::backOut).then([this] {
        if (!recipe_.capped) return offerScoop();
        phase_ = Phase::capped;
        prompt("cap");
    });
}

void Workshop::uncap() {
    pot_->at("capMC").gotoAndPlay(2);
    pot_->at("shadowMC").nextFrame();
    offerScoop();
}

void Workshop::offerScoop() {
    phase_ = Phase::scooping;
    prompt("scoop");
}

void Workshop::releaseScoop() {
    // The scoop is judged by its tip, while the bottles and the spatula go by the pointer.
    if (!at(recipe_.potZone).holds(hand.tipPoint())) {
        if (!recipe_.missedScoopKeepsPrompt) prompt("none");
        flyHome([this] { offerScoop(); });
        return;
    }
    prompt("none");
    hand.drop();
    // No further scoop can be taken until the "scooped" cue leads back to `offerScoop`.
    phase_ = Phase::waiting;
    // Counted at the drop and not at the cue, so that leaving while the third scoop is still being
    // shown keeps the product.
    ++scoops_;
    pot_->at("bottle").gotoAndStop(product_);
    pot_->at("bottle.spatulaMC").gotoAndPlay(2);
    if (!recipe_.scoopSound.empty()) playEffects(recipe_.scoopSound);
}

void Workshop::scooped() {
    if (!recipe_.pourEndSound.empty()) playEffects(recipe_.pourEndSound);
    inVessel("spatula2").visible = true;
    pot_->at("bottle.spatulaMC").gotoAndStop(1);
    if (scoops_ < scoopsToFill) return offerScoop();
    if (recipe_.capped) {
        // This takes back what `uncap` did, so the full pot is closed again before the level goes
        // on.
        pot_->at("capMC").gotoAndStop(1);
        pot_->at("shadowMC").prevFrame();
    }
    scope.afterFrames(recipe_.endFrames, [this] { level.startLevel(); });
}

}  // namespace marivelle
