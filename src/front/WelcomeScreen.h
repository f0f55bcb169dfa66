#pragma once

#include <functional>

#include "front/SettingOptions.h"
#include "widgets/Particles.h"
#include "widgets/PressLook.h"
#include "widgets/Pulse.h"

namespace marivelle::front {

/// The title: a short intro, then Play and the other buttons, which act on release.
class WelcomeScreen final : public Screen {
public:
    /// `openPopup` is given the scene state that names the popup.
    WelcomeScreen(SceneHost& host, Clip& parent, std::function<void(SceneState)> openPopup);

private:
    // The intro, in order.
    void dropTitle();
    void popPlay();
    void bringRateUs();
    void swingSign();

    void onPress(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void closeSettings();

    std::function<void(SceneState)> openPopup_;
    PressLook pressLook_;
    Pulse pulse_;
    Particles sparks_;
    Owned<SettingOptions> settingOptions_;
};

}  // namespace marivelle::front
