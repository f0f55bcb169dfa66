#pragma once

#include "scene/Screen.h"
#include "shell/CoinFlight.h"
#include "widgets/Particles.h"
#include "widgets/PressLook.h"

namespace marivelle {

/// The level-complete screen. A banner drops in and three buttons pop up: Home, Replay, and Next, which pays
/// the reward.
class Levelup final : public Screen {
public:
    struct Exits {
        Action replay;
        /// Next's flight has ended, whether or not this screen is still there.
        Action flown;
    };

    Levelup(SceneHost& host, Clip& parent, CoinFlight& flight, Exits exits);

private:
    void dropBanner();
    void celebrate();
    void popUp(std::size_t button);
    void wobble(bool outwards);

    void onRelease(const std::string& name);
    void leave();
    void payReward();

    CoinFlight& flight_;
    Exits exits_;
    PressLook pressLook_;
    Particles sparks_;
    Clip& glow_;
};

}  // namespace marivelle
