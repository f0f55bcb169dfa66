#pragma once

#include <filesystem>
#include <vector>

#include "Line.h"

namespace marivelle::soundc {

struct Note {
    double start, end;  ///< In seconds.
    int key, velocity;
};

/// The notes of one voice of a piece of music, or a short run written in a recipe.
using Phrase = std::vector<Note>;

/// A piece of music as the ABC compiler leaves it: a MIDI file with one tempo and a track for each voice.
class Score final {
public:
    explicit Score(const std::filesystem::path& midiFile);

    /// Voices count from 1, as in the ABC source.
    const Phrase& voice(std::size_t number) const { return tracks_.at(number); }

private:
    void readTrack(std::istream& input);

    double ticksPerBeat_ = 0;
    double secondsPerBeat_ = 0.5;
    std::vector<Phrase> tracks_;
};

/// The run of a `notes` layer: `play=C5,E5,-,G5+C6` is two notes, a rest and a chord.
Phrase phraseOf(const Line& layer);

}  // namespace marivelle::soundc
