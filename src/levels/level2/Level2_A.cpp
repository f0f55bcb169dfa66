/*
 * Runs the tray's seven pages: makeStation builds the station for a page, and next and prev call
 * prepareFor before the base class turns, while tray.number() still gives the page being left.
 * State that must outlast a page, such as the head and the face pack, is held here, and the
 * stations work on it by reference.
 */
#include "levels/level2/Level2_A.h"

#include "levels/level2/CleanserStation.h"
#include "levels/level2/ConditionerStation.h"
#include "levels/level2/PackStation.h"
#include "levels/level2/RinseStation.h"
#include "levels/level2/ShampooStation.h"
#include "levels/level2/TanStation.h"
#include "levels/level2/WipeStation.h"

namespace marivelle::level2 {
namespace {

// Compared with tray.number(), so the order must match the table below: rinse is 1 and its entry
// comes first.
enum Page { rinse = 1, cleanser, pack, wipe, tan, shampoo, conditioner };

constexpr auto pages = std::to_array<TrayPage>({
    {"ObjGroup1_Level2", {236, 744.5}},
    {"ObjGroup2_Level2", {243.4, 678.55}},
    {"ObjGroup3_Level2", {234.15, 727.2}},
    {"ObjGroup4_Level2", {226.45, 720.85}, 710.6},
    {"ObjGroup5_Level2", {232.85, 691}},
    {"ObjGroup6_Level2", {219.9, 712.45}},
    {"ObjGroup7_Level2", {235.9, 707.45}},
});

}  // namespace

Level2_A::Level2_A(LevelScene& level, Look& look)
    : TrayScreen(level, "Level2_A", pages, look.comingFromMiniGame ? pack : rinse),
      look(look),
      head(at("char"), look, random()),
      facePack(*this, head.at("facepack")) {
    unrinsedConditioner.arm(at("char"), ConditionerStation::blobs());
    bringInBubble();
    if (look.packMixed()) fx.twinkle({132.45, 666.3}, 1.5);
    open();
}

std::unique_ptr<Station> Level2_A::makeStation(int page) {
    switch (page) {
        case rinse:
            return std::make_unique<RinseStation>(*this);
        case cleanser:
            return std::make_unique<CleanserStation>(*this);
        case pack:
            return std::make_unique<PackStation>(*this);
        case wipe:
            return std::make_unique<WipeStation>(*this);
        case tan:
            return std::make_unique<TanStation>(*this);
        case shampoo:
            return std::make_unique<ShampooStation>(*this);
        default:
            return std::make_unique<ConditionerStation>(*this);
    }
}

void Level2_A::next() {
    // No page follows the last one, so there is nothing to prepare and the base class alone deals
    // with the press.
    if (!tray.onLastPage()) prepareFor(tray.number() + 1);
    TrayScreen::next();
}

void Level2_A::prev() {
    prepareFor(tray.number() - 1);
    TrayScreen::prev();
}

bool Level2_A::pulsesOnArrival(bool forward) const {
    // Going back always pulses. Going forward does so up to page 5 and not on shampoo or
    // conditioner.
    return !forward || tray.number() < shampoo;
}

void Level2_A::prepareFor(int page) {
    const int from = tray.number();
    // The pack and the slices last only between the page that puts them on and the page that wipes them off.
    if (std::min(from, page) != pack) {
        // Between neighbouring pages the smaller number is 3 only from pack to wipe or back. From
        // 2 to 3 it is 2 and from 4 to 5 it is 4, and both clear the face.
        head.dropSlices();
        facePack.clear();
    }
    if (from == wipe && page == tan) {
        head.drops.clear();
        head.at("waterDrops3").alpha = 0;
    }
    head.showHair(page < shampoo ? Head::Hair::tied : Head::Hair::loose);
    if (page != shampoo) return;
    head.unwashHair();
    look.towelOnHead = false;
    // Coming forward from tan asks for a new lather. Coming back from the conditioner keeps the
    // flag, though the hair looks unwashed again.
    if (from == tan) look.shampooActivityCompleted = false;
}

void Level2_A::takeShower(const Tool& shower, bool withHint) {
    take(shower, withHint);
    moveCntr.reset();
    showerMoves_.reset();
}

bool Level2_A::drench() {
    // Has a counter of its own, because moveCntr is counted at another interval during the same
    // moves.
    if (!showerMoves_.every(40)) return false;
    head.drops.add(WaterDrops::Place::hair);
    return true;
}

}  // namespace marivelle::level2
