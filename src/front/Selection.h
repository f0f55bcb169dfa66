/*
 * Runs the level map as a scene: Main sets the state, starts the fade and builds the screen, while
 * clearGraphics drops the screen but not the scene.
 */
#pragma once

#include "front/SelectionScreen.h"
#include "scene/LoadedScene.h"

namespace marivelle::front {

/// The scene of the level map.
class Selection final : public LoadedScene {
public:
    Selection(SceneHost& host, Clip& parent) : LoadedScene(host, parent) {}

    void Main() override {
        GameStateG = SceneState::selection;
        fadeInFromBlack();
        selectionScreen_ = makeView<SelectionScreen>(host(), clip());
    }

    void clearGraphics() override { selectionScreen_.reset(); }

private:
    Owned<SelectionScreen> selectionScreen_;
};

}  // namespace marivelle::front
