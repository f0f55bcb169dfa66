#pragma once

#include <vector>

#include "shell/Hud.h"

namespace marivelle {

/// The coins and diamonds that fly from the level-complete screen up to the HUD. It outlasts that screen, so
/// a flight that is cut short still clears up after itself.
class CoinFlight final {
public:
    CoinFlight(SceneHost& host, Clip& shell, Hud& hud) : host_(host), scope_(shell), hud_(hud) {}

    /// Forgets an earlier `cutShort`.
    void rewind() { endCntr_ = 0; }
    void start(Action ended);
    /// Ends a flight on its next frame, also one that has yet to start.
    void cutShort() { endCntr_ = 100; }

private:
    void onFrame();
    void launchWave();
    Tween launch(std::string_view symbol, std::string_view counter, double y, double scale);
    void end();

    SceneHost& host_;
    Scope scope_;
    Hud& hud_;
    Task ticking_;
    Action ended_;
    std::vector<ClipPtr> icons_;
    int endCntr_ = 0;  ///< Frames flown.
};

}  // namespace marivelle
