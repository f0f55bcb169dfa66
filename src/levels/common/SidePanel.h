#pragma once

#include "scene/Screen.h"

namespace marivelle {

/// Where side panels are made, out of sight.
inline constexpr Point panelParking{570, 370};

/// A panel of a few fixed choices, which slides in from the right. Its screen reads presses on them by name.
class SidePanel final : public View {
public:
    SidePanel(const Screen& screen, std::string_view symbol) : View(screen.clip(), symbol) {
        clip().name = "sidePanel";
        clip().moveTo(panelParking);
        scope.tween(clip(), 0.2, {.x = screen.host().layout().panelPosX}, Ease::cubicOut);
        screen.playEffects("side_pannel_appear");
    }

    /// Whether the clip is one of its choices.
    bool offers(const Clip& pressed) const { return &pressed != &clip() && pressed.isWithin(clip()); }
};

}  // namespace marivelle
