/*
 * Adds a hall to a recording with a feedback network of delay lines. The channels are averaged
 * into one filtered, smeared signal that feeds every line; each line's output is damped, mixed
 * with the others and written back. The damped outputs are added over the dry sound.
 */
#include "Reverb.h"

#include <array>

#include "Filter.h"

namespace marivelle::soundc {
namespace {

// Primes, so that no two echoes keep coinciding.
constexpr std::array<std::size_t, 8> echoDelays{1031, 1327, 1523, 1871, 2053, 2311, 2707, 3079};
constexpr std::array<std::size_t, 4> diffuserDelays{149, 211, 367, 557};

/// What the walls give back: no rumble, no glare, and each attack smeared by all-pass filters.
Signal diffused(const Audio& recording) {
    Signal signal;
    for (const Signal& channel : recording)
        mixInto(signal, channel, 0, 1.0 / static_cast<double>(recording.size()));
    Filter floor(200);
    Filter ceiling(5500);
    for (float& sample : signal) sample = static_cast<float>(ceiling(floor(sample).high).low);
    for (const std::size_t delay : diffuserDelays) {
        std::vector<double> line(delay);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // Read before it is overwritten, this slot still holds the value from `delay` samples
            // ago, or 0 on the first pass.
            const double delayed = line[i % delay];
            line[i % delay] = signal[i] + 0.6 * delayed;
            signal[i] = static_cast<float>(delayed - 0.6 * line[i % delay]);
        }
    }
    return signal;
}

/// One path of the feedback network, which loses its treble first.
struct Echo {
    std::vector<double> line;
    double feedback;
    double heard = 0;
};

}  // namespace

void addReverb(Audio& recording, double amount, double seconds) {
    // Lengthened before the input is made, so that the main loop also runs through the silent tail
    // where the echoes die.
    for (Signal& channel : recording) channel.resize(channel.size() + toSamples(seconds));
    const Signal input = diffused(recording);
    std::vector<Echo> echoes;
    for (const std::size_t delay : echoDelays) {
        // A longer line loses more per pass, so all fade at one rate: 1031 samples are 0.0234 s,
        // which in a 0.6 s hall costs 2.34 dB, a gain of 0.76.
        echoes.push_back({std::vector<double>(delay), fromDecibels(-60 * toSeconds(delay) / seconds)});
    }
    for (std::size_t i = 0; i < input.size(); ++i) {
        double sum = 0;
        for (Echo& echo : echoes) {
            echo.heard += 0.7 * (echo.line[i % echo.line.size()] * echo.feedback - echo.heard);
            sum += echo.heard;
        }
        // Taking a quarter of the sum from each of the eight lines mixes them without adding
        // energy, which leaves the decay to `feedback` and the damping.
        const double scattered = input[i] - 2 * sum / echoDelays.size();
        for (std::size_t n = 0; n < echoes.size(); ++n) {
            Echo& echo = echoes[n];
            echo.line[i % echo.line.size()] = echo.heard + scattered;
            const double polarity = n & 2 ? -0.35 : 0.35;
            recording[n % recording.size()][i] += static_cast<float>(echo.heard * polarity * amount);
        }
    }
}

}  // namespace marivelle::soundc
