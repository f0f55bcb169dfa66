#include "Mastering.h"

#include <algorithm>

#include "Filter.h"

namespace marivelle::soundc {
namespace {

/// A click would need crushing to reach its loudness; past this much limiting it is left quieter.
constexpr double mostLimiting = 2;
/// Leaves room in the file for the encoder's overshoot.
constexpr double fileCeiling = 0.9;

/// Each sample's power as the ear weighs it: without the deep bass, and with the treble 4 dB up.
std::vector<double> weightedPower(const Audio& recording) {
    std::vector<double> power(recording.front().size());
    const double sides = 2.0 / static_cast<double>(recording.size());
    for (const Signal& channel : recording) {
        Filter bass(38, 0.5);
        Filter shelf(1682);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const auto [low, band, high] = shelf(bass(channel[i]).high);
            const double weighted = low + 1.78 * band + 1.585 * high;
            power[i] += sides * weighted * weighted;
        }
    }
    return power;
}

/// The gain for each sample that eases down before a peak and back up after it. Both sweeps go twice round
/// the recording, so that a loop's gain meets itself at the join.
std::vector<double> limiterGains(const Audio& recording, double ceiling) {
    const std::size_t length = recording.front().size();
    std::vector<double> gains(length, 1);
    for (const Signal& channel : recording) {
        for (std::size_t i = 0; i < length; ++i) {
            gains[i] = std::min(gains[i], ceiling / std::max<double>(ceiling, std::abs(channel[i])));
        }
    }
    const auto ease = [&](std::size_t to, std::size_t from, double seconds) {
        double& gain = gains[to % length];
        gain = std::min(gain, std::lerp(gains[from % length], 1.0, 1 / (seconds * sampleRate)));
    };
    for (std::size_t i = 1; i < 2 * length; ++i) ease(i, i - 1, 0.04);
    for (std::size_t i = 2 * length; i > 0; --i) ease(i - 1, i, 0.004);
    return gains;
}

}  // namespace

double peakOf(const Audio& recording) {
    float peak = 0;
    for (const Signal& channel : recording) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double loudnessOf(const Audio& recording, double window) {
    const auto power = weightedPower(recording);
    const std::size_t span = toSamples(window);
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= span ? power[i - span] : 0);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / static_cast<double>(span)) - 0.691;
}

void master(Audio& recording, Level level, double factor) {
    const double ceiling = std::min(level.ceiling / factor, fileCeiling);
    const double mostGain = mostLimiting * ceiling / peakOf(recording);
    const auto heardAt = [&](const Audio& audio) {
        return loudnessOf(audio, level.window) + toDecibels(factor);
    };
    double gain = std::min(fromDecibels(level.loudness - heardAt(recording)), mostGain);
    // Limiting takes loudness off with the peaks, so the gain is raised until what is left has the level.
    Audio limited;
    for (int pass = 0; pass < 4; ++pass) {
        limited = recording;
        const auto gains = limiterGains(recording, ceiling / gain);
        for (Signal& channel : limited) {
            for (std::size_t i = 0; i < channel.size(); ++i) {
                channel[i] *= static_cast<float>(gain * gains[i]);
            }
        }
        const double shortfall = level.loudness - heardAt(limited);
        if (shortfall < 0.1 || gain >= mostGain) break;
        gain = std::min(gain * fromDecibels(shortfall), mostGain);
    }
    recording = std::move(limited);
}

}  // namespace marivelle::soundc
