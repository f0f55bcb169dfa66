/*
 * Lowers the steamer, waits for the stopwatch and lifts it at a press, with cues in the hood's
 * animation carrying the page from step to step. The lowered cue starts the stopwatch, its end
 * puts up the prompt, and the lifted cue ends the steaming and shows Next.
 */
#include "levels/level4/SteamStation.h"

namespace marivelle::level4 {
namespace {

// Pressed where it lies, never carried.
constexpr Tool steamer{.item = "steamer", .away = Away::blank, .sound = steamLoop};

}  // namespace

SteamStation::SteamStation(Level4_A& owner) : SpaStation(owner), steaming_(owner.effects()) {
    Clip& hood = screen.at("steamer1MC");
    scope.onCue(hood, "lowered",
                [this](Clip&) { screen.stopwatch.start({.gone = [this] { screen.prompt("steamer"); }}); });
    scope.onCue(hood, "drop", [this](Clip&) { heroine.drops.add(WaterDrops::Place::face); });
    scope.onCue(hood, "sigh", [this](Clip&) { screen.fx.playRandomExp(); });
    scope.onCue(hood, "lifted", [this](Clip&) { steamerDone(); });
}

std::string_view SteamStation::firstItem() const {
    return steamer.item;
}

void SteamStation::press(const PointerEvent& event) {
    // A tool already at work means that the steaming has begun, so further presses do not restart
    // it.
    if (event.name() == steamer.item && steaming_.tool() == nullptr) start();
    // The prompt goes up when the stopwatch runs out and raise() clears it, so the hood answers
    // one press.
    if (event.name() == "steamer1MC" && screen.prompts("steamer")) raise();
}

void SteamStation::start() {
    screen.stopPulse();
    screen.hideNext();
    playSteamer("lower");
    heroine.setEyes("close");
    steaming_.begin(steamer, &screen.item(steamer.item));
}

void SteamStation::raise() {
    screen.prompt("none");
    steaming_.hush();
    playSteamer("ani1");
}

void SteamStation::steamerDone() {
    heroine.setEyes("open");
    steaming_.end();
    // The page has no tray tool to land, so Next comes with the hood's last frame.
    screen.showNext();
}

void SteamStation::playSteamer(std::string_view label) const {
    // Both parts start the same label together, though the cues are heard on steamer1MC alone.
    for (const char* part : {"steamer1MC", "steamer2MC"}) screen.at(part).gotoAndPlay(label);
}

}  // namespace marivelle::level4
