/*
 * Shows the title and one popup over it, and keeps GameStateG in step: openPopup sets the popup's
 * state, and the popup's callback restores welcome before dropping it.
 */
#include "front/Welcome.h"

namespace marivelle::front {

void Welcome::Main() {
    GameStateG = SceneState::welcome;
    welcomeScreen_ = makeView<WelcomeScreen>(host(), clip(), [this](SceneState which) { openPopup(which); });
}

void Welcome::clearGraphics() {
    popup_.reset();
    welcomeScreen_.reset();
}

void Welcome::openPopup(SceneState which) {
    GameStateG = which;
    popup_ = makeView<InfoPopup>(host(), clip(), which, [this] {
        GameStateG = SceneState::welcome;
        popup_.reset();
    });
}

void Welcome::closePopup() {
    if (popup_) popup_->close();
}

}  // namespace marivelle::front
