/*
 * Runs the nail salon for the left hand and, if the child wishes, again for the right. setScreen()
 * builds the hand and its care for one side; presses, moves and releases then go to the care,
 * while taps and list choices are handled here. Shapes and rings change the hand at once, but
 * polish and art load a brush that the care applies to nails. The water bowl and the question
 * about the other hand each move the tray aside and bring it back.
 */
#include "levels/level5/Level5_B.h"

namespace marivelle::level5 {
namespace {

constexpr TrayPage trimming{"ObjectGroup1_Level5B", {0, 700}};
constexpr TrayPage softening{"ObjectGroup2_Level5B", {0, 640}};
constexpr TrayPage drying{"ObjectGroup3_Level5B", {0, 690}};
// Both hands share the first three pages and differ in the fourth.
constexpr TrayPage leftPages[]{trimming, softening, drying, {"ObjectGroup4_Level5B", {0, 660}}};
constexpr TrayPage rightPages[]{trimming, softening, drying, {"ObjectGroup5_Level5B", {0, 660}}};

constexpr TrayTool tools[]{{"btnNailCutter", 1}, {"btnNailFiler", 1}, {"btnCuticleOil", 2},
                           {"btnWaterBowl", 2},  {"btnTowel", 3},     {"btnCotton", 3}};

constexpr std::string_view shapes = "btnNailShape";
constexpr std::string_view polishes = "btnNailPolish";
constexpr std::string_view rings = "btnRing";
constexpr std::string_view designs = "btnNailArt";

// For polish and art the look's field is what the brush holds; what each nail wears is kept in
// look_.nails.
std::vector<Category> categoriesOf(const LevelScene& level, HandLook& look) {
    return {
        {shapes, 4, listOf(level, "ScrollMC_NailShape_Level5B", 175, 175, false), look.shape, defaultShape},
        {polishes, 4, listOf(level, "ScrollMC_NailPolish_Level5B", -150, 240), look.polish, noPolish},
        {rings, 4, listOf(level, "ScrollMC_RoyalRing_Level5B", 21, 225), look.ring, ""},
        {designs, 4, listOf(level, "ScrollMC_NailArt_Level5B", -150, 240), look.art, noArt}};
}

}  // namespace

Level5_B::Level5_B(LevelScene& level, HandLook& look)
    : RoyalScreen(level, "Level5_B", leftPages, categoriesOf(level, look), EarlyTap::ignored, tools),
      look_(look) {
    fx.sparkleXVel = {-2, 2};
    fx.sparkleYVel = {-4, 4};
    // Must run before any pointer event, as the handlers below use care_ unchecked.
    setScreen(Side::left);
    // A page that comes back is made anew, and its buttons show what the brushes hold.
    scope.follow(clip(), polishes, [this](Clip& button) { button.gotoAndStop(look_.polish); });
    scope.follow(clip(), designs, [this](Clip& button) { button.gotoAndStop(look_.art); });
    scope.onPress([this](const PointerEvent& event) { press(event.target); });
    scope.onMove([this](const PointerEvent& event) { care_->move(event.position); });
    scope.onRelease([this](const PointerEvent&) { care_->letGo(); });
}

void Level5_B::setScreen(Side side) {
    // The care works on the salon hand, so it goes before that hand is replaced.
    care_.reset();
    salonHand_.emplace(clip(), look_, side);
    care_.emplace(*this, *salonHand_,
                  NailCare::Events{.used = [this](std::string_view button) { pulsePast(button); },
                                   .dried = [this] { celebrate("btnTowel"); }});
}

void Level5_B::press(Clip& pressed) {
    if (locked()) return;
    // A brush comes out only while its own list is open.
    const Category* picked = category(pressed.name);
    // Tools that belong to no category, such as the nail cutter, pass straight through.
    if (picked == nullptr || isOpen(*picked)) care_->take(pressed);
}

void Level5_B::tapped(const std::string& name) {
    if (name == "btnWaterBowl") return startSoak();
    if (name == "BtnYes" || name == "BtnNo") return answer(name == "BtnYes");
    if (const Category* picked = category(name)) pick(*picked);
}

void Level5_B::choose(const std::string& key) {
    const Category& picked = *current();
    if (picked.worn == key) return playEffects("error_sound");
    playEffects("object_selected");
    picked.worn = key;
    // Loading a brush changes its button's picture and leaves the nails alone.
    if (picked.button == polishes || picked.button == designs) {
        tray.page().at(picked.button).gotoAndStop(key);
        return fx.showSparkle({picked.button == polishes ? 252.65 : 355.65, 720});
    }
    celebrate(picked.button);
    pulseOn();
    // A new shape has its own way of being shown, without the exclamation that a ring gets.
    if (picked.button == shapes) return salonHand_->showShapes();
    salonHand_->show();
    fx.playRandomExp();
}

void Level5_B::reset(const Category& category) {
    // A brush stays loaded: it is the nails that are wiped.
    if (category.button == polishes) {
        // After this a red brush, say, is still red, but all the nails are bare.
        for (Nail& nail : look_.nails) nail.polish = category.bare;
    } else if (category.button == designs) {
        for (Nail& nail : look_.nails) nail.art = category.bare;
    } else {
        category.worn = category.bare;
    }
    if (category.button == shapes) salonHand_->showShapes();
    salonHand_->show();
}

void Level5_B::celebrate(std::string_view button) {
    playEffects("sparkle_effect_1");
    sparkleFor(button);
}

Sparkles Level5_B::sparklesFor(std::string_view button) const {
    if (button == rings) return {{75, 380, 75, 70}, 10};
    if (button == shapes) return {{30, 180, 345, 370}, 30};
    // Other buttons, such as the towel, get the sound with no sparkle area.
    return {};
}

void Level5_B::startSoak() {
    playEffects("click");
    pulse.stop();
    soaking_ = true;
    showArrows(false, false);
    scope.tween(at("btnNext"), 0.2, {.x = host().layout().nextPosX + 200}, Ease::cubicOut);
    // The soak is made once the tray has slid out, so the two do not overlap.
    scope.tween(tray.page(), 0.2, {.y = 1000}, Ease::cubicOut).then([this] {
        soak_ = makeView<Soak>(*this, *salonHand_, [this] { endSoak(); });
    });
}

void Level5_B::endSoak() {
    soak_.reset();
    showArrows(true, true);
    // The bowl stands on the softening page, so the tray returns to that page's height, 640.
    scope.tween(tray.page(), 0.2, {.y = softening.place.y}, Ease::cubicOut);
    scope.tween(at("btnNext"), 0.2, {.x = host().layout().nextPosX}, Ease::cubicOut).then([this] {
        pulsePast("btnWaterBowl");
        // Cleared when Next is back in place, not when the soak closes.
        soaking_ = false;
    });
}

void Level5_B::finish() {
    // The left hand leads to the question, the right one to the end screen.
    salonHand_->isRight() ? level.createEndScreen() : askAboutOtherHand();
}

void Level5_B::askAboutOtherHand() {
    // With Next switched off, finish() cannot ask a second time behind the popup.
    at("btnNext").input = Input::off;
    // The slide is kept so that answer() can stop it along with the hiding at its end.
    trayLeaving_ = scope.tween(tray.page(), 0.2, {.y = 810}, Ease::cubicOut).then([this] {
        tray.page().visible = at("btnPrev").visible = false;
    });
    question_ = makeView<DimmedPopup>(clip(), "DesignNail_Level5B");
    playEffects("popup_appear");
}

void Level5_B::answer(bool wannaDesign) {
    playEffects("click");
    // Declining leaves the salon at once, so nothing here needs restoring.
    if (!wannaDesign) return level.createEndScreen();
    // A quick answer comes before the old page has gone, and the end of its slide would hide the new one.
    trayLeaving_.cancel();
    question_.reset();
    at("btnNext").input = Input::self;
    // The new hand and care are in place before the tray starts again with the right hand's pages.
    setScreen(Side::right);
    restartTray(rightPages);
}

}  // namespace marivelle::level5
