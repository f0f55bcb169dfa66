#pragma once

#include "widgets/Particles.h"

namespace marivelle {

/// The sparks that drift straight up or down over the backdrop of the shell's own screens.
constexpr Emitter driftingSparks(Range y, std::size_t cap) {
    return {.symbol = "Spark2_SWCClass",
            .perFrame = 2,
            .cap = cap,
            .x = {80, 400},
            .y = y,
            .xVel = {-1, 1},
            .yVel = {-1, 1},
            .drag = 0.3,
            .gravity = {-3, 3},
            .behind = true};
}

}  // namespace marivelle
