#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace marivelle::soundc {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel of sound, full scale at 1.
using Signal = std::vector<float>;
/// One channel, or left and right, of equal length.
using Audio = std::vector<Signal>;

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}
inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}
inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
inline double toDecibels(double gain) {
    return 20 * std::log10(gain);
}

/// Adds `source` into `target` from sample `start`, lengthening the target as needed.
inline void mixInto(Signal& target, const Signal& source, std::size_t start, double gain) {
    if (target.size() < start + source.size()) target.resize(start + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(source[i] * gain);
}

}  // namespace marivelle::soundc
