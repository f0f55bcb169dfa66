#pragma once

#include "Signal.h"

namespace marivelle::soundc {

/// Where a kind of recording stands in the game's mix, after its volume factor.
struct Level {
    double loudness;  ///< In LUFS, over its loudest `window` seconds.
    double window;
    double ceiling;  ///< The music's ceiling and three effects' add up to less than full scale.
};

inline constexpr Level musicLevel{-31, 10, 0.14};
inline constexpr Level effectLevel{-18.5, 0.2, 0.24};

double peakOf(const Audio& recording);

/// The loudness, in LUFS, of the loudest `window` seconds. A mono recording counts as heard on both sides.
double loudnessOf(const Audio& recording, double window);

/// Scales and limits the recording so that it has `level` when played at `factor` times its own volume.
void master(Audio& recording, Level level, double factor);

}  // namespace marivelle::soundc
