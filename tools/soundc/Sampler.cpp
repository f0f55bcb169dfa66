/*
 * Renders a phrase through FluidSynth on one instrument. The constructor sets up a synth with that
 * instrument on every channel used; playing turns notes into time-ordered on and off events,
 * renders sound up to each event and then sends it. The length of the signal so far serves as the
 * clock.
 */
#include "Sampler.h"

#include <algorithm>
#include <stdexcept>

namespace marivelle::soundc {
namespace {

struct Instrument {
    std::string_view name;
    int program;
    int bank = 0;
};

constexpr Instrument instrumentsTable[] = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},   {"guitar", 24},   {"ukulele", 24, 8},  {"bass", 32},     {"cello", 42},
    {"pizzicato", 45}, {"harp", 46},     {"strings", 48},     {"horn", 60},     {"oboe", 68},
    {"bassoon", 70},   {"clarinet", 71}, {"flute", 73},       {"recorder", 74}, {"kalimba", 108},
};

/// Notes take the channels in turn, so that letting go of one does not stop a later one on the same key.
constexpr int midiChannels = 9;
constexpr double tailSeconds = 2;

struct Event {
    double time;
    int channel, key, velocity;
};

// A velocity of 0 makes a note-on act as a release. The sort must be stable: when one note ends
// just as a later one in the phrase starts, the release was pushed first and stays first.
std::vector<Event> eventsOf(const Phrase& phrase, double ring) {
    std::vector<Event> events;
    int channel = 0;
    for (const Note& note : phrase) {
        events.push_back({note.start, channel, note.key, note.velocity});
        events.push_back({note.end + ring, channel, note.key, 0});
        channel = (channel + 1) % midiChannels;
    }
    std::ranges::stable_sort(events, {}, &Event::time);
    return events;
}

}  // namespace

// The settings are declared before the synth, so they are destroyed after it, as FluidSynth
// requires.
Sampler::Sampler(const std::filesystem::path& bank, const std::string& instrument)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    const auto* found = std::ranges::find(instrumentsTable, instrument, &Instrument::name);
    if (found == std::end(instrumentsTable)) throw std::runtime_error("no instrument " + instrument);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    // Loads samples only for the presets selected below, not for the whole bank.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = fluid_synth_sfload(synth_.get(), bank.c_str(), 0);
    // Channels 0 to 8 stay clear of index 9, the usual MIDI drum channel. A bank that failed to
    // load is also caught here, since no program can be selected from it.
    for (int channel = 0; channel < midiChannels; ++channel) {
        if (fluid_synth_program_select(synth_.get(), channel, font, found->bank, found->program) !=
            FLUID_OK) {
            throw std::runtime_error("cannot load " + instrument + " from " + bank.string());
        }
    }
}

Signal Sampler::play(const Phrase& phrase, double ring) {
    Signal signal;
    for (const Event& event : eventsOf(phrase, ring)) {
        renderUntil(signal, event.time);
        fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
    }
    // Renders on past the last release so that the notes can die away.
    renderUntil(signal, toSeconds(signal.size()) + tailSeconds);
    return signal;
}

void Sampler::renderUntil(Signal& signal, double seconds) {
    const std::size_t start = signal.size();
    // The subtraction is unsigned, so `seconds` must not lie before the end of the signal; the
    // sorted events see to that. Events at the same moment leave nothing to render.
    Signal left(toSamples(seconds) - start);
    Signal right(left.size());
    if (left.empty()) return;
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
    // Both sides are added at full gain, and the first call lengthens the signal.
    mixInto(signal, left, start, 1);
    mixInto(signal, right, start, 1);
}

}  // namespace marivelle::soundc
