#pragma once

#include <random>

#include "Line.h"
#include "Signal.h"

namespace marivelle::soundc {

/// Makes the layers that no instrument plays: hums, hisses, bubbles and voices. Its chance is seeded, so a
/// recipe always gives the same sound.
class Synth final {
public:
    Signal tone(const Line& layer);
    Signal noise(const Line& layer);
    Signal bubbles(const Line& layer);
    Signal voice(const Line& layer);

private:
    /// Evenly spread over -1 to 1. The standard distributions differ between libraries; the engine does not.
    double chance() { return static_cast<double>(engine_()) / 2147483648.0 - 1; }

    std::mt19937 engine_;
};

}  // namespace marivelle::soundc
