#include "levels/level5/Level5_B.h"

namespace marivelle::level5 {
namespace {

constexpr TrayPage trimming{"ObjectGroup1_Level5B", {0, 700}};
constexpr TrayPage softening{"ObjectGroup2_Level5B", {0, 640}};
constexpr TrayPage drying{"ObjectGroup3_Level5B", {0, 690}};
constexpr TrayPage leftPages[]{trimming, softening, drying, {"ObjectGroup4_Level5B", {0, 660}}};
constexpr TrayPage rightPages[]{trimming, softening, drying, {"ObjectGroup5_Level5B", {0, 660}}};

struct Category {
    std::string_view button;
    std::string HandLook::*choice;
    ItemList list;
    std::optional<Point> brushSparkle;  ///< Only where the choice loads a brush.
};

constexpr Category rings{"btnRing", &HandLook::ring, {"ScrollMC_RoyalRing_Level5B", {0, 21}, 225}};
constexpr Category shapes{
    "btnNailShape", &HandLook::shape, {"ScrollMC_NailShape_Level5B", {0, 175}, 175, false}};
constexpr Category polishes{
    "btnNailPolish", &HandLook::polish, {"ScrollMC_NailPolish_Level5B", {0, -150}, 240}, Point{252.65, 720}};
constexpr Category designs{
    "btnNailArt", &HandLook::art, {"ScrollMC_NailArt_Level5B", {0, -150}, 240}, Point{355.65, 720}};

const Category* categoryOf(std::string_view button) {
    for (const Category* category : {&rings, &shapes, &polishes, &designs}) {
        if (category->button == button) return category;
    }
    return nullptr;
}

constexpr Range sparkX{-2, 2};
constexpr Range sparkY{-4, 4};

}  // namespace

Level5_B::Level5_B(LevelScene& level, HandLook& look) : RoyalScreen(level, "Level5_B"), look_(look) {
    setScreen(Side::left);
    // A page that comes back is made anew, and its buttons show what the brushes hold.
    for (const Category* brush : {&polishes, &designs}) {
        scope.follow(clip(), brush->button,
                     [this, brush](Clip& button) { button.gotoAndStop(look_.*brush->choice); });
    }
    scope.onPress([this](const PointerEvent& event) { press(event.target); });
    scope.onMove([this](const PointerEvent& event) { care_->move(event.position); });
    scope.onRelease([this](const PointerEvent&) { care_->letGo(); });
}

void Level5_B::setScreen(Side side) {
    care_.reset();
    salonHand_.emplace(clip(), look_, side);
    care_.emplace(*this, *salonHand_,
                  NailCare::Events{.used = [this](std::string_view button) { pulsePast(button); },
                                   .dried = [this] { sparkle(sparkX, sparkY); }});
    layTray(side == Side::left ? leftPages : rightPages);
}

void Level5_B::press(Clip& pressed) {
    if (locked()) return;
    // A brush comes out only while its own list is open.
    if (categoryOf(pressed.name) == nullptr || pressed.name == category()) care_->take(pressed);
}

void Level5_B::tapped(const std::string& name) {
    if (name == "btnWaterBowl") return startSoak();
    if (name == "BtnYes" || name == "BtnNo") return answer(name == "BtnYes");
    const Category* tappedCategory = categoryOf(name);
    if (tappedCategory == nullptr) return;
    pulse.stop();
    if (name == category()) return;
    playEffects("click");
    openList(name, tappedCategory->list);
}

void Level5_B::choose(const std::string& key) {
    const Category& open = *categoryOf(category());
    if (look_.*open.choice == key) return playEffects("error_sound");
    playEffects("object_selected");
    look_.*open.choice = key;
    if (open.brushSparkle) {
        page().at(open.button).gotoAndStop(key);
        return fx.showSparkle(*open.brushSparkle);
    }
    sparkle(sparkX, sparkY);
    pulsePast(open.button);
    if (&open == &shapes) return salonHand_->showShapes();
    salonHand_->show();
    fx.playRandomExp();
}

void Level5_B::resetCategory() {
    const Category* open = categoryOf(category());
    if (open == &rings) look_.ring.clear();
    if (open == &shapes) {
        look_.shape = defaultShape;
        salonHand_->showShapes();
    }
    for (Nail& nail : look_.nails) {
        if (open == &polishes) nail.polish = noPolish;
        if (open == &designs) nail.art = noArt;
    }
    salonHand_->show();
}

RoyalScreen::SparkleRegion Level5_B::sparkleRegion() const {
    if (category() == rings.button) return {{75, 380, 75, 70}, 10};
    if (category() == shapes.button) return {{30, 180, 345, 370}, 30};
    return {};
}

void Level5_B::startSoak() {
    playEffects("click");
    pulse.stop();
    soaking_ = true;
    at("btnNext").visible = at("btnPrev").visible = false;
    at("btnNext").x = host().layout().nextPosX + 200;
    scope.tween(page(), 0.2, {.y = 1000}, Ease::cubicOut).then([this] {
        soak_ = makeView<Soak>(*this, *salonHand_, [this] { endSoak(); });
    });
}

void Level5_B::endSoak() {
    soak_.reset();
    at("btnNext").visible = at("btnPrev").visible = true;
    scope.tween(page(), 0.2, {.y = softening.place.y}, Ease::cubicOut);
    scope.tween(at("btnNext"), 0.2, {.x = host().layout().nextPosX}, Ease::cubicOut).then([this] {
        pulsePast("btnWaterBowl");
        soaking_ = false;
    });
}

void Level5_B::finish() {
    salonHand_->isRight() ? level.createEndScreen() : askAboutOtherHand();
}

void Level5_B::askAboutOtherHand() {
    at("btnNext").input = Input::off;
    trayLeaving_ = scope.tween(page(), 0.2, {.y = 810}, Ease::cubicOut).then([this] {
        page().visible = at("btnPrev").visible = false;
    });
    Clip& question = clip().add("DesignNail_Level5B");
    question.name = "designNail";
    question.at("alphaPatch").alpha = 0;
    question.at("popup").setScale(0);
    scope.tween(question.at("alphaPatch"), 0.5, {.alpha = 0.7});
    scope.tween(question.at("popup"), 0.3, {.scale = 1}, Ease::backOut);
    playEffects("popup_appear");
}

void Level5_B::answer(bool wannaDesign) {
    playEffects("click");
    if (!wannaDesign) return level.createEndScreen();
    // A quick answer comes before the old page has gone, and the end of its slide would hide the new one.
    trayLeaving_.cancel();
    at("designNail").remove();
    at("btnNext").input = Input::self;
    setScreen(Side::right);
}

}  // namespace marivelle::level5
