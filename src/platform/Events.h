#pragma once

#include <variant>

#include "base/Geometry.h"

// What the device tells the game.

namespace marivelle {

/// What the game's one pointer did.
struct PointerEvent {
    enum class Kind {
        press,
        move,  ///< A mouse also moves while it is not pressed.
        release,
        cancel,  ///< The press ended without a lift, so it is no tap.
    };

    Kind kind = Kind::press;
    Point position;  ///< On the stage.

    bool operator==(const PointerEvent&) const = default;
};

enum class DeviceEvent { back, activate, deactivate };

enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

/// The device is being turned.
struct OrientationEvent {
    Orientation from = Orientation::upright;
    Orientation to = Orientation::upright;

    bool operator==(const OrientationEvent&) const = default;
};

using Event = std::variant<PointerEvent, DeviceEvent, OrientationEvent>;

}  // namespace marivelle
