#include "levels/level1/Level1_A.h"

#include "levels/level1/CleanserStation.h"
#include "levels/level1/EyeCareStation.h"
#include "levels/level1/GlossStation.h"
#include "levels/level1/HairStation.h"
#include "levels/level1/PaintStation.h"
#include "levels/level1/PimpleStation.h"
#include "levels/level1/PowderStation.h"
#include "levels/level1/WashStation.h"

namespace marivelle::level1 {
namespace {

enum Page { wash = 1, cleanser, pimples, eyeCare, powder, brows, lids, lashes, lips, gloss, hair };

constexpr auto pages = std::to_array<TrayPage>({
    {"ObjGroup1_Level1", {200.8, 744.5}},
    {"ObjGroup2_Level1", {242.1, 680.6}},
    {"ObjGroup3_Level1", {229.25, 711.55}},
    {"ObjGroup4_Level1", {203.45, 743.5}},
    {"ObjGroup5_Level1", {233, 683.55}},
    {"ObjGroup6_Level1", {226.7, 710.6}},
    {"ObjGroup7_Level1", {230.2, 710.6}},
    {"ObjGroup8_Level1", {245.2, 695.9}},
    {"ObjGroup9_Level1", {248.4, 694.65}},
    {"ObjGroup10_Level1", {235.7, 686.55}},
    {"ObjGroup11_Level1", {231.95, 680.85}},
});

}  // namespace

Level1_A::Level1_A(LevelScene& level, Look& look)
    : TrayScreen(level, "Level1_A", pages, look.comingFromMiniGame ? cleanser : wash),
      look(look),
      face(at("char"), look),
      nextPulse_(clip(), 2, 1) {
    if (look.faceWashActivityCompleted && look.handShowerActivityCompleted) face.washPimples();
    // Showered and not dried, she comes back as wet as she was, though the water shows only under the shower.
    if (look.handShowerActivityCompleted) face.at("waterDrops").alpha = look.towelActivityCompleted ? 0 : 1;
    // A cleanser brought back from the workshop sparkles without a chime: it chimed as it was made.
    if (look.facialCleanserColor != "empty") fx.twinkle({86.05, 646.9}, 1.5);
    at("btnPrev").raise();
    nextPulse_.start(at("btnNext"));

    // The finger that left the screen before must not land on a tool.
    tray.page().input = Input::self;
    scope.afterFrames(10, [page = tray.page().share()] { page->input = Input::on; });
    open();
}

std::unique_ptr<Station> Level1_A::makeStation(int page) {
    switch (page) {
        case wash:
            return std::make_unique<WashStation>(*this);
        case cleanser:
            return std::make_unique<CleanserStation>(*this);
        case pimples:
            return std::make_unique<PimpleStation>(*this);
        case eyeCare:
            return std::make_unique<EyeCareStation>(*this);
        case powder:
            return std::make_unique<PowderStation>(*this);
        case gloss:
            return std::make_unique<GlossStation>(*this);
        case hair:
            return std::make_unique<HairStation>(*this);
        default:
            return std::make_unique<PaintStation>(*this, static_cast<Makeup>(page - brows));
    }
}

void Level1_A::next() {
    if (tray.number() == wash) removeMakeup();
    if (!tray.onLastPage()) hushClock();
    TrayScreen::next();
}

// Going back to the face care bares the face for it.
void Level1_A::prev() {
    const bool fringe = look.currentHair == "hair4" || look.currentHair == "hair6";
    const bool foreheadClear = look.pimpleRemoved.front() && look.pimpleRemoved.back();
    if (tray.number() == eyeCare && fringe && !foreheadClear) look.currentHair = "default";
    if (tray.number() <= eyeCare) removeMakeup();
    hushClock();
    TrayScreen::prev();
}

// Every page turn stops the ticking, whether a stopwatch is up or not; one that is up stops it as it leaves.
void Level1_A::hushClock() {
    if (!stopwatch.shown()) playEffects(clockLoop.stop);
}

void Level1_A::removeMakeup() {
    look.removeMakeup();
    face.concealer().alpha = 0;
    face.dress();
}

void Level1_A::stopPulse() {
    if (pulse.target() != nullptr) nextPulse_.start(at("btnNext"));
    pulse.stop();
}

}  // namespace marivelle::level1
