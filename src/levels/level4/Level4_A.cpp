/*
 * Leads the player through six tray pages, each run by a station of its own. The stations report
 * back through pointTo() and showNext(), and pressing Next turns the page or, on the last one,
 * starts the level's next step. Whether the Next button is visible doubles as the record that a
 * page is done.
 */
#include "levels/level4/Level4_A.h"

#include "levels/level4/CombStation.h"
#include "levels/level4/ConditionerStation.h"
#include "levels/level4/DryerStation.h"
#include "levels/level4/OilStation.h"
#include "levels/level4/ShampooStation.h"
#include "levels/level4/SteamStation.h"

namespace marivelle::level4 {
namespace {

// Page numbers start at 1 and follow the rows of the table below, so a new page needs its place in
// both as well as a case in makeStation().
enum Page { oil = 1, comb, steam, shampoo, conditioner, dryer };

constexpr auto pages = std::to_array<TrayPage>({
    {"ObjGroup1_Level4", {236.15, 677.55}},
    {"ObjGroup2_Level4", {242.1, 740}},
    {"ObjGroup3_Level4", {199.9, 757.55}},
    {"ObjGroup4_Level4", {184.45, 745.15}},
    {"ObjGroup5_Level4", {214, 730.15}},
    {"ObjGroup6_Level4", {237.7, 733.1}},
});

}  // namespace

Level4_A::Level4_A(LevelScene& level, const Look& look)
    : TrayScreen(level, "Level4_A", pages, oil), look(look), heroine(at("char"), look, random()) {
    bringInBubble();
    // Hidden before the first page opens, because pointTo() takes a visible Next to mean that the
    // work is done.
    hideNext();
    open();
    if (!look.oilMixed()) return;
    // Its chime waits for the first action.
    fx.twinkle({91.9, 642.5}, 1.5);
    scope.afterFrames(5, [this] { playEffects("sparkle_effect_2"); });
}

std::unique_ptr<Station> Level4_A::makeStation(int page) {
    switch (page) {
        case oil:
            return std::make_unique<OilStation>(*this);
        case comb:
            return std::make_unique<CombStation>(*this);
        case steam:
            return std::make_unique<SteamStation>(*this);
        case shampoo:
            return std::make_unique<ShampooStation>(*this);
        case conditioner:
            return std::make_unique<ConditionerStation>(*this);
        default:
            return std::make_unique<DryerStation>(*this);
    }
}

void Level4_A::showNext() {
    at("btnNext").visible = true;
    pulse.start(at("btnNext"));
}

void Level4_A::hideNext() {
    at("btnNext").visible = false;
}

void Level4_A::pointTo(std::string_view item) {
    // An empty item means that no work is left. Once Next shows, it keeps the pulse even if an
    // item is named.
    item.empty() || nextShown() ? showNext() : TrayScreen::pointTo(item);
}

void Level4_A::next() {
    if (tray.onLastPage()) return level.startNextStep();
    stopPulse();
    // Next has to go before the page turns, or pointTo() would count the new page as finished.
    hideNext();
    turnTo(tray.number() + 1);
}

}  // namespace marivelle::level4
