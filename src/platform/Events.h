#pragma once

#include <variant>

#include "base/Geometry.h"

// What the device tells the game.

namespace marivelle {

/// What the game's one pointer did.
struct PointerInput {
    enum class Kind {
        press,
        move,  ///< A mouse also moves while it is not pressed.
        release,
        cancel,  ///< The press ended without a lift, so it is no tap.
    };

    Kind kind = Kind::press;
    Point position;  ///< On the stage.

    bool operator==(const PointerInput&) const = default;
};

enum class DeviceEvent { back, activate, deactivate };

using Event = std::variant<PointerInput, DeviceEvent>;

}  // namespace marivelle
