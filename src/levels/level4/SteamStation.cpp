#include "levels/level4/SteamStation.h"

namespace marivelle::level4 {

SteamStation::SteamStation(Level4_A& owner) : SpaStation(owner) {
    Clip& hood = screen.at("steamer1MC");
    scope.onCue(hood, "lowered",
                [this](Clip&) { screen.stopwatch.start({.gone = [this] { screen.prompt("steamer"); }}); });
    scope.onCue(hood, "drop", [this](Clip&) { heroine.drops.add(WaterDrops::Place::face); });
    scope.onCue(hood, "sigh", [this](Clip&) { screen.fx.playRandomExp(); });
    scope.onCue(hood, "lifted", [this](Clip&) { steamerDone(); });
}

void SteamStation::press(const PointerEvent& event) {
    if (event.name() == firstItem() && !steaming_) start();
    if (event.name() == "steamer1MC" && screen.prompts("steamer")) raise();
}

void SteamStation::start() {
    steaming_ = true;
    screen.stopPulse();
    screen.hideNext();
    screen.item(firstItem()).gotoAndStop("blank");
    playSteamer("lower");
    heroine.setEyes("close");
    screen.playEffects("steam_low");
}

void SteamStation::raise() {
    screen.prompt("none");
    screen.playEffects("stop_steam_low");
    playSteamer("ani1");
}

void SteamStation::steamerDone() {
    steaming_ = false;
    heroine.setEyes("open");
    screen.item(firstItem()).gotoAndStop(1);
    screen.showNext();
}

void SteamStation::playSteamer(std::string_view label) const {
    for (const char* part : {"steamer1MC", "steamer2MC"}) screen.at(part).gotoAndPlay(label);
}

}  // namespace marivelle::level4
