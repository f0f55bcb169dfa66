#include "Studio.h"

#include <stdexcept>

#include "Filter.h"
#include "Mastering.h"
#include "Reverb.h"
#include "Sampler.h"

namespace marivelle::soundc {
namespace {

/// A quarter sine: where one fade overlaps another, noise keeps an even power.
double fadeGain(double secondsFromEdge, double fade) {
    return secondsFromEdge < fade ? std::sin(fullTurn / 4 * secondsFromEdge / fade) : 1;
}

void shape(Signal& signal, const Line& layer) {
    const Curve swell = layer.curve("swell", 1);
    const double decay = layer.number("decay", INFINITY);
    const double fade = layer.number("fade", 0.002);
    const double length = toSeconds(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = toSeconds(i);
        const double edges = fadeGain(time, fade) * fadeGain(length - time, fade);
        signal[i] *= static_cast<float>(swell(time / length) * std::exp(-time / decay) * edges);
    }
}

/// Takes off the rumble that a small speaker cannot play and the sizzle that tires the ear.
void soften(Signal& signal) {
    Filter rumble(50);
    Filter sizzle(9000);
    for (float& sample : signal) sample = static_cast<float>(sizzle(rumble(sample).high).low);
}

/// Lays whatever sounds past the loop's end over its start, just as the next time round would.
void closeLoop(Signal& signal, double seconds) {
    const std::size_t length = toSamples(seconds);
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

/// Ends a one-shot where it has died away, or at `longest` seconds, fading its last third to nothing.
void endSoftly(Signal& signal, double longest) {
    const double silence = peakOf({signal}) * fromDecibels(-54);
    while (!signal.empty() && std::abs(signal.back()) < silence) signal.pop_back();
    signal.resize(std::min(signal.size() + toSamples(0.03), toSamples(longest)));
    const double length = toSeconds(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= static_cast<float>(std::pow(fadeGain(length - toSeconds(i), length / 3), 2));
    }
}

}  // namespace

Audio Studio::record(double factor) {
    const Line& heading = recipe_.heading;
    Audio mix(isMusic() ? 2 : 1);
    for (const Line& layer : recipe_.layers) addLayer(mix, layer);
    addReverb(mix, heading.number("reverb", 0.12), heading.number("hall", 0.6));
    for (Signal& channel : mix) {
        soften(channel);
        if (heading.has("loop")) {
            closeLoop(channel, heading.number("loop"));
        } else {
            endSoftly(channel, heading.number("longest", 2));
        }
    }
    Level level = isMusic() ? musicLevel : effectLevel;
    level.loudness += heading.number("gain", 0);
    master(mix, level, factor);
    heading.rejectUnusedSettings();
    return mix;
}

void Studio::addLayer(Audio& mix, const Line& layer) {
    const double angle = (layer.number("pan", 0) + 1) * fullTurn / 8;
    const double sides[] = {std::cos(angle), std::sin(angle)};
    for (const double start : layer.curve("at", 0).points) {
        Signal signal = play(layer);
        shape(signal, layer);
        // Layers are first made equally loud, so that a recipe's gains say how they compare to the ear.
        const double loudness = loudnessOf({signal}, isMusic() ? 2 : effectLevel.window);
        if (!std::isfinite(loudness)) throw std::runtime_error(layer.word() + " is silent");
        const double gain = fromDecibels(layer.number("gain", 0) - loudness);
        for (std::size_t side = 0; side < mix.size(); ++side) {
            mixInto(mix[side], signal, toSamples(start), gain * sides[side]);
        }
    }
    layer.rejectUnusedSettings();
}

Signal Studio::play(const Line& layer) {
    const std::string& kind = layer.word();
    if (kind == "tone") return synth_.tone(layer);
    if (kind == "noise") return synth_.noise(layer);
    if (kind == "bubbles") return synth_.bubbles(layer);
    if (kind == "voice") return synth_.voice(layer);
    if (kind == "notes") return Sampler(materials_.bank, layer.text("on")).play(phraseOf(layer), 0);
    if (kind == "part") return playPart(layer);
    throw std::runtime_error("no kind of layer called " + kind);
}

Signal Studio::playPart(const Line& layer) const {
    const Score score(materials_.scores / (recipe_.heading.text("score") + ".mid"));
    const Phrase& phrase = score.voice(static_cast<std::size_t>(layer.number("voice")));
    const double loop = recipe_.heading.number("loop");
    if (phrase.empty() || phrase.back().start > loop || phrase.back().end < loop - 2) {
        throw std::runtime_error("voice " + layer.text("voice") + " does not end with the loop");
    }
    return Sampler(materials_.bank, layer.text("on")).play(phrase, layer.number("ring", 0));
}

}  // namespace marivelle::soundc
