#pragma once

#include <optional>

#include "scene/Screen.h"
#include "widgets/Popup.h"
#include "widgets/PressLook.h"

namespace marivelle {

/// The popup over a paused level: play on, go to the title or go to the map. The choice is carried out once
/// the popup has faded.
class PauseScreen final : public Screen {
public:
    /// `resume` ends the pause and drops the popup.
    PauseScreen(SceneHost& host, Clip& parent, Action resume);

    /// The back key: play on, even if another choice is already under way.
    void chooseToPlayOn() { closePopup(std::nullopt); }

private:
    void onRelease(const std::string& name);
    void closePopup(std::optional<SceneKey> destination);
    void playOn();

    Action resume_;
    PressLook pressLook_;
    Popup popup_;
    bool clickIsDue_ = false;  ///< Play's click waits until the sound is back.
};

}  // namespace marivelle
