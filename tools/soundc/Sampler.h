#pragma once

#include <fluidsynth.h>

#include <memory>

#include "Score.h"
#include "Signal.h"

namespace marivelle::soundc {

/// Plays phrases, dry and in mono, on one recorded instrument of a SoundFont bank.
class Sampler final {
public:
    Sampler(const std::filesystem::path& bank, const std::string& instrument);

    /// `ring` holds each note that many seconds past its written end, as a pedal would.
    Signal play(const Phrase& phrase, double ring);

private:
    void renderUntil(Signal& signal, double seconds);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
};

}  // namespace marivelle::soundc
