#pragma once

#include "platform/DrawList.h"
#include "platform/Events.h"

namespace marivelle {

/// What the main loop drives.
class Game {
public:
    static constexpr int stepsPerSecond = 60;

    virtual ~Game() = default;

    virtual void handle(const Event& event) = 0;
    /// Advances the world by one fixed step.
    virtual void step() = 0;
    /// The picture of the world as it is now.
    virtual DrawList drawList() const = 0;
    virtual bool wantsToQuit() const = 0;
};

}  // namespace marivelle
