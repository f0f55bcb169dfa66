/*
 * Computes sounds sample by sample from a layer's settings. Tones, noise and voices pass a
 * function to a shared loop and keep their phase or filters outside it, so samples must be made in
 * order. Bubbles are instead rendered singly and mixed at scattered times. Noise, bubbles and
 * voices draw from one random engine, so changing the number or order of draws changes the sound
 * of a recipe.
 */
#include "Synth.h"

#include <array>

#include "Filter.h"

namespace marivelle::soundc {
namespace {

/// Fills the layer's length with `sample(progress, seconds)`.
template <typename Sample>
Signal generate(const Line& layer, Sample sample) {
    Signal signal(toSamples(layer.number("for")));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Progress starts at 0 and stops just short of 1.
        const double progress = static_cast<double>(i) / static_cast<double>(signal.size());
        signal[i] = static_cast<float>(sample(progress, toSeconds(i)));
    }
    return signal;
}

/// A bubble rings like a damped bell whose pitch rises as it nears the surface; small ones die sooner.
Signal bubble(double hz, double ringCycles, double rise) {
    // The time to fall to 1/e: 10 cycles at 500 Hz last 0.02 s. Seven such lives, 0.14 s here,
    // bring the bubble down by about 60 dB.
    const double life = ringCycles / hz;
    Signal signal(toSamples(7 * life));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double age = toSeconds(i) / life;
        // This is the integral of a pitch that grows as 1 + rise * age; multiplying the rising
        // pitch by the time directly would make it climb twice as fast.
        const double phase = fullTurn * ringCycles * age * (1 + rise * age / 2);
        // The last factor starts at 0 and opens within a fraction of a life, so the bubble begins
        // without a click.
        signal[i] = static_cast<float>(std::sin(phase) * std::exp(-age) * (1 - std::exp(-12 * age)));
    }
    return signal;
}

/// How strongly a young woman's throat passes `hz`, with the mouth open from 0 ("ooh") to 1 ("aah").
double throatGain(double hz, double open) {
    struct Formant {
        double closedHz, openHz, width;
    };
    constexpr std::array<Formant, 5> formantsTable{
        {{420, 920, 170}, {900, 1400, 190}, {2850, 3000, 260}, {4000, 4100, 340}, {4950, 5000, 450}}};
    double gain = 1;
    for (const Formant& formant : formantsTable) {
        const double centre = std::lerp(formant.closedHz, formant.openHz, open);
        // Each resonance passes low frequencies at gain 1 and its centre at centre / width: 920 Hz
        // with a width of 170 gives about 5.4.
        gain *= centre * centre / std::hypot(centre * centre - hz * hz, formant.width * hz);
    }
    return gain;
}

/// One sample of a vowel of even power, so that gliding across a formant does not make it swell.
double vowel(double phase, double hz, double open, double throatSize) {
    // `hz` must be above 0, or the loop would not end, and below 7000, or there would be no
    // harmonic and the result would be 0 / 0.
    double sum = 0;
    double power = 0;
    for (int harmonic = 1; harmonic * hz < 7000; ++harmonic) {
        // Scaling the frequency looked up moves the formants the other way, so a larger throat
        // sounds deeper.
        const double level = throatGain(harmonic * hz * throatSize, open) * std::pow(harmonic, -0.9);
        sum += level * std::sin(harmonic * phase);
        power += level * level;
    }
    return sum / std::sqrt(power);
}

}  // namespace

Signal Synth::tone(const Line& layer) {
    const Curve hz = layer.curve("hz");
    const Curve partials = layer.curve("partials", 1);
    double phase = 0;
    return generate(layer, [&](double progress, double) {
        // Adding up the phase, rather than multiplying pitch by time, keeps the wave unbroken
        // while the pitch glides.
        phase += fullTurn * hz(progress) / sampleRate;
        double sum = 0;
        int harmonic = 0;
        // The points serve as a plain list of harmonic levels, not as a curve: 1 and 0.5 give the
        // fundamental and an octave at half strength.
        for (const double level : partials.points) sum += level * std::sin(++harmonic * phase);
        return sum;
    });
}

Signal Synth::noise(const Line& layer) {
    const Curve hz = layer.curve("hz");
    const double q = layer.number("q", 1);
    const double grain = layer.number("grain", 0);
    Filter first(hz(0), q);
    Filter second(hz(0));
    Filter roughness(90);
    return generate(layer, [&](double progress, double) {
        first.tune(hz(progress));
        second.tune(hz(progress));
        // Slow noise varies the loudness of the fast noise. A `grain` of 0 makes this exactly 1,
        // though the draw is still taken.
        const double texture = std::abs(1 + 25 * grain * roughness(chance()).low);
        return second(first(chance() * texture).band).band;
    });
}

Signal Synth::bubbles(const Line& layer) {
    const Curve hz = layer.curve("hz");
    const double length = layer.number("for");
    const double count = length * layer.number("rate");
    const double octaves = layer.number("spread", 0.5);
    const double ring = layer.number("ring", 10);
    const double rise = layer.number("rise", 0.15);
    Signal signal(toSamples(length));
    for (int i = 0; i < count; ++i) {
        // The jitter stays under half a slot, so bubbles keep their order; the clamp catches a
        // first one that would start before 0.
        const double progress = std::clamp((i + 0.45 * chance()) / count, 0.0, 1.0);
        // A spread of 0.5 puts the pitch between 0.71 and 1.41 times the curve.
        const double pitch = hz(progress) * std::exp2(octaves * chance());
        const double level = fromDecibels(5 * chance());
        // A late bubble lengthens the signal past `for`, so its ring is not cut off.
        mixInto(signal, bubble(pitch, ring, rise), toSamples(progress * length), level);
    }
    return signal;
}

Signal Synth::voice(const Line& layer) {
    const Curve hz = layer.curve("hz");
    const Curve open = layer.curve("open");
    const Curve breath = layer.curve("breath", 0.04);
    const double size = layer.number("size", 1);
    const double growl = layer.number("growl", 0);
    Filter drift(14);
    Filter rasp(140);
    Filter mouth(1400 / size, 2);
    Filter teeth(3200 / size, 4);
    Filter lips(4200);
    double phase = 0;
    return generate(layer, [&](double progress, double seconds) {
        // A singer's vibrato comes in late, over a pitch that is never quite steady.
        const double vibrato =
            0.022 * std::min(1.0, seconds * seconds / 0.3) * std::sin(fullTurn * 5.7 * seconds);
        const double wander = 0.35 * drift(chance()).low;
        const double rough = growl * rasp(chance()).low;
        const double pitch = hz(progress) * (1 + vibrato + wander + rough);
        phase += fullTurn * pitch / sampleRate;
        // The breath swells and thins with the phase of the voice, between 0.4 and 1.6 times,
        // which ties the two together.
        const double puff = chance() * (1 + 0.6 * std::sin(phase));
        const double air = lips(mouth(puff).band + 0.3 * teeth(puff).band).low;
        const double sung = vowel(phase, pitch, open(progress), size) * (1 + 6 * rough);
        // A breath of 0 is all sung, and 1 is all air.
        return std::lerp(sung, 1.1 * air, breath(progress));
    });
}

}  // namespace marivelle::soundc
