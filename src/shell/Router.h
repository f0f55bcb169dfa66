#pragma once

#include <optional>

#include "scene/LoadedScene.h"
#include "shell/LoadingScreen.h"
#include "shell/Packages.h"

namespace marivelle {

/// Shows one scene at a time, with the loading screen between each and the next.
class Router final {
public:
    /// `started` runs when a scene has built its first screen and the loading screen is gone.
    Router(SceneHost& host, Clip& shell, Packages& packages, SceneRegistry scenes, Action started);

    /// Takes the shown scene down, ending every tween there is.
    void removeGame();
    /// Puts the loading screen up and reads the scene's package. The scene starts when the animation ends.
    void load(SceneKey key);

    /// Null during the splash and while loading.
    LoadedScene* scene() const { return scene_.get(); }
    /// The scene that is shown or on its way; none before the first request.
    std::optional<SceneKey> key() const { return key_; }
    /// The latest request came to nothing, and the status text says so.
    bool failed() const { return failed_; }

private:
    void read(SceneKey key);
    void fail(std::string_view status);
    void startScene();

    SceneHost& host_;
    Scope scope_;
    Packages& packages_;
    SceneRegistry scenes_;
    Action started_;
    TextField& status_;
    std::optional<SceneKey> key_;
    bool failed_ = false;
    Owned<LoadingScreen> loading_;
    Owned<LoadedScene> scene_;
};

}  // namespace marivelle
