/*
 * Makes phrases from two sources: the tracks of a MIDI file, and the short runs written in recipe
 * layers. The MIDI reader walks the file once, front to back, turning ticks into seconds with the
 * latest tempo read, so a tempo must come before the notes it governs.
 */
#include "Score.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace marivelle::soundc {
namespace {

constexpr int noteOffCode = 0x80, noteOnCode = 0x90, programCode = 0xC0, metaCode = 0xFF;
constexpr int endOfTrack = 0x2F, tempoCode = 0x51;

// The highest byte comes first: 07 A1 20 gives 500000.
int readFixed(std::istream& input, int bytes) {
    int value = 0;
    while (bytes-- > 0) value = value << 8 | input.get();
    return value;
}

// Each byte carries seven bits, and a set top bit means another follows: 83 60 gives 3 * 128 + 96
// = 480.
int readVariable(std::istream& input) {
    for (int value = 0;;) {
        const int byte = input.get();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
}

// An end of 0 marks a note as still sounding. The earliest such note on the key is closed; a
// release that matches none is ignored.
void release(Phrase& phrase, int key, double time) {
    const auto held = std::ranges::find_if(phrase, [&](const Note& n) { return n.key == key && n.end == 0; });
    if (held != phrase.end()) held->end = time;
}

}  // namespace

Score::Score(const std::filesystem::path& midiFile) {
    std::ifstream input(midiFile, std::ios::binary);
    if (!input) throw std::runtime_error("cannot read " + midiFile.string());
    // From here a file that ends too soon throws instead of yielding false bytes.
    input.exceptions(std::ios::failbit | std::ios::eofbit);
    // Skips the chunk name, its length and the format number.
    input.ignore(10);
    const int trackCount = readFixed(input, 2);
    ticksPerBeat_ = readFixed(input, 2);
    for (int i = 0; i < trackCount; ++i) readTrack(input);
}

void Score::readTrack(std::istream& input) {
    input.ignore(8);
    // Tracks without notes are kept too, so that voice numbers match track positions.
    Phrase& phrase = tracks_.emplace_back();
    for (int ticks = 0;;) {
        ticks += readVariable(input);
        // A status byte is read for every event, so the file must not leave out repeated ones.
        const int status = input.get();
        const int subject = input.get();
        if (status == metaCode) {
            const int length = readVariable(input);
            if (subject == endOfTrack) return;
            if (subject == tempoCode) {
                // Tempo is in microseconds per beat: 500000 gives 0.5 s.
                secondsPerBeat_ = readFixed(input, length) / 1e6;
            } else {
                input.ignore(length);
            }
        } else if (const int kind = status & 0xF0; kind != programCode) {
            const int velocity = input.get();
            // With 480 ticks to a beat of 0.5 s, tick 720 falls at 0.75 s.
            const double time = ticks / ticksPerBeat_ * secondsPerBeat_;
            // The compiler's accents are halved: at full depth a legato tune lurches from beat to beat.
            if (kind == noteOnCode) phrase.push_back({time, 0, subject, 40 + velocity / 2});
            if (kind == noteOffCode) release(phrase, subject, time);
        }
    }
}

Phrase phraseOf(const Line& layer) {
    const auto steps = split(layer.text("play"), ',');
    const double step = layer.number("step", 0.08);
    const double hold = layer.number("hold", 0.3);
    const double strum = layer.number("strum", 0);
    const Curve velocity = layer.curve("velocity", 80);
    Phrase phrase;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A rest adds no note but still uses up its index, and so its time.
        if (steps[i] == "-") continue;
        const auto index = static_cast<double>(i);
        // The curve runs from the first step to the last: four steps read it at 0, 1/3, 2/3 and 1.
        // The max keeps a single step from dividing by zero.
        const auto force =
            static_cast<int>(velocity(index / std::max(1.0, static_cast<double>(steps.size()) - 1)));
        double start = index * step;
        for (const auto& note : split(steps[i], '+')) {
            phrase.push_back({start, start + hold, keyOf(note), force});
            start += strum;
        }
    }
    return phrase;
}

}  // namespace marivelle::soundc
