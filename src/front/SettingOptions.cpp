/*
 * Slides the settings panel in and out and shows the two sound switches. The host holds their
 * state: a tap flips it there, and showSwitches then redraws both buttons from it, so the panel
 * keeps no copy.
 */
#include "front/SettingOptions.h"

#include <array>

namespace marivelle::front {
namespace {

constexpr Point parking{-80, 240};
constexpr double slideSeconds = 0.3;

struct Switch {
    std::string_view name;  ///< Frame 1 shows it on, frame 2 off.
    SoundSwitch which;
};

constexpr auto switches =
    std::to_array<Switch>({{"soundBn", SoundSwitch::music}, {"soundBnEffects", SoundSwitch::effects}});

}  // namespace

SettingOptions::SettingOptions(SceneHost& host, Clip& parent) : Screen(host, parent, "SettingOptions") {
    clip().name = "settingOptions";
    clip().moveTo(parking);
    scope.tween(clip(), slideSeconds, {.x = host.layout().settingPosX}, Ease::backOut);
    playEffects("setting");
    showSwitches();
    for (const Switch& each : switches) {
        scope.on(at(each.name), PointerAction::tap, [this, &host, which = each.which](const PointerEvent&) {
            host.setSwitch(which, !host.isOn(which));
            showSwitches();
        });
    }
}

void SettingOptions::showSwitches() {
    for (const Switch& each : switches) at(each.name).gotoAndStop(host().isOn(each.which) ? 1 : 2);
}

// Only x moves, back to -80, since y never left the parking height. `gone` is run after the slide,
// so the owner must keep the panel until then.
void SettingOptions::slideOut(Action gone) {
    scope.tween(clip(), slideSeconds, {.x = parking.x}, Ease::backOut).then(std::move(gone));
}

}  // namespace marivelle::front
