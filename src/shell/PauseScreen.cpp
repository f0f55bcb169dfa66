/*
 * Turns each button into a destination, where none means to play on, and carries it out when the
 * popup has closed. The back key takes the same path through `chooseToPlayOn`.
 */
#include "shell/PauseScreen.h"

#include <array>

namespace marivelle {
namespace {

constexpr std::array buttons{"btnPlayP", "btnHomeP", "btnMapP"};

}  // namespace

PauseScreen::PauseScreen(SceneHost& host, Clip& parent, Action resume)
    : Screen(host, parent, "PauseScreen"),
      resume_(std::move(resume)),
      pressLook_(clip(), {buttons.begin(), buttons.end()}),
      popup_(clip(), {&at("popup")}) {
    scope.onRelease([this](const PointerEvent& event) { onRelease(event.name()); });
}

void PauseScreen::onRelease(const std::string& name) {
    if (name == "btnPlayP") {
        // Set for the button only, so the back key by itself resumes without a click.
        clickIsDue_ = true;
        chooseToPlayOn();
    } else if (name == "btnHomeP") {
        closePopup(SceneKey::Welcome);
    } else if (name == "btnMapP") {
        closePopup(SceneKey::LevelSelection);
    }
}

void PauseScreen::closePopup(std::optional<SceneKey> destination) {
    // No second button can be chosen during the fade.
    for (const char* button : buttons) at("popup").at(button).input = Input::off;
    popup_.close([this, destination] { destination ? host().loadRequiredGame(*destination) : playOn(); });
}

void PauseScreen::playOn() {
    resume_();
    if (clickIsDue_) host().playEffects("click");
}

}  // namespace marivelle
