#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "scene/Screen.h"

namespace marivelle {

/// The controller of a scene, as the shell sees it. The shell makes it, calls `resetScore` and `Main`, and at
/// the end calls `clearGraphics` and drops it.
class LoadedScene : public Screen {
public:
    SceneState GameStateG = SceneState::welcome;

    /// Puts back what each visit starts afresh; also before Replay.
    virtual void resetScore() {}
    /// Builds the first screen and sets the state.
    virtual void Main() = 0;
    /// Takes down the scene's screens.
    virtual void clearGraphics() = 0;
    /// Levels: shows the screen of the current step.
    virtual void startLevel() {}
    /// The title: closes its open popup, for the back key.
    virtual void closePopup() {}

    /// Levels: one value of the look state as text, for play scripts.
    virtual std::optional<std::string> lookValue(std::string_view /*name*/) const { return std::nullopt; }

protected:
    LoadedScene(SceneHost& host, Clip& parent) : Screen(host, parent) {}

    void fadeInFromBlack() {
        clip().tint = {0x000000, 1};
        scope.tween(clip(), 1, {.tint = Tint{}});
    }
};

/// Makes a scene's controller inside `parent`. A factory belongs to one run, and holds whatever its scene
/// keeps from one visit to the next.
using SceneFactory = std::function<Owned<LoadedScene>(SceneHost& host, Clip& parent)>;
using SceneRegistry = std::map<SceneKey, SceneFactory>;

}  // namespace marivelle
