#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "sound/Recordings.h"
#include "soundc/Mastering.h"

namespace marivelle::soundc {
namespace {

/// A rendered file as the player hears it, after its factor. Empty if it cannot be read.
Audio heard(std::string_view name, double factor) {
    OggVorbis_File file;
    if (ov_fopen((SOUND_DIR "/" + std::string(name) + ".ogg").c_str(), &file) != 0) return {};
    Audio audio(static_cast<std::size_t>(ov_info(&file, -1)->channels));
    float** samples = nullptr;
    while (const long count = std::max(0L, ov_read_float(&file, &samples, 4096, nullptr))) {
        for (std::size_t side = 0; side < audio.size(); ++side) {
            mixInto(audio[side], Signal(samples[side], samples[side] + count), audio[side].size(), factor);
        }
    }
    ov_clear(&file);
    return audio;
}

void expectSeamless(const Signal& signal) {
    constexpr int reachLimit = 200;
    Signal join(signal.end() - reachLimit, signal.end());
    join.insert(join.end(), signal.begin(), signal.begin() + reachLimit);
    float largestStep = 0;
    for (std::size_t i = 1; i < join.size(); ++i) {
        if (i != reachLimit) largestStep = std::max(largestStep, std::abs(join[i] - join[i - 1]));
    }
    // A join may fall where the wave is steepest, and the encoder blurs the last and first samples a little.
    EXPECT_LE(std::abs(signal.front() - signal.back()), 1.1F * largestStep + 0.001F) << "a click at the join";
}

/// A tune that falls quiet just before it starts over dips at every turn, however well the join is made; a
/// dip of a few decibels over the last beat is heard as a stumble.
void expectEvenAtTheJoin(const Audio& audio) {
    const std::size_t step = toSamples(0.4);
    std::vector<double> levels;
    for (std::size_t from = 0; from + step <= audio.front().size(); from += step) {
        Audio part;
        for (const Signal& channel : audio)
            part.emplace_back(channel.begin() + from, channel.begin() + from + step);
        levels.push_back(loudnessOf(part, 0.4));
    }
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double usual = sorted[sorted.size() / 2];
    EXPECT_GT(levels.back(), usual - 2) << "a dip before the join";
    EXPECT_GT(levels.front(), usual - 2) << "a dip after the join";
}

struct Extremes {
    double peak = 0;
    double loudest = -INFINITY;  ///< Over the loudest 0.4 s, about a tool's stroke.
};

/// Checks each recording of a table, each of them over `under` at its loudest, and returns the highest peak
/// and loudness among them.
Extremes check(const auto& table, Level level, double quietest, double under = -INFINITY) {
    Extremes extremes;
    for (const auto& recording : table) {
        SCOPED_TRACE(recording.name);
        const Audio audio = heard(recording.name, recording.factor);
        if (audio.empty()) {
            ADD_FAILURE() << "missing";
            continue;
        }
        const double loudness = loudnessOf(audio, level.window);
        EXPECT_GT(loudness, quietest);
        EXPECT_LT(loudness, level.loudness + 2);
        EXPECT_LT(peakOf(audio) / recording.factor, 1) << "clips in the file";
        extremes.peak = std::max(extremes.peak, peakOf(audio));
        const double moment = loudnessOf(audio, 0.4);
        EXPECT_GT(moment, under) << "not clearly over the music";
        extremes.loudest = std::max(extremes.loudest, moment);
        if (recording.loops) expectEvenAtTheJoin(audio);
        for (const Signal& channel : audio) {
            if (recording.loops) {
                expectSeamless(channel);
            } else {
                EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.015F) << "an abrupt end";
            }
        }
    }
    return extremes;
}

TEST(Recordings, AreAllAudibleAndCleanAndLeaveRoomForEachOther) {
    const Extremes music = check(musicRecordings, musicLevel, musicLevel.loudness - 3);
    // An effect 3 dB over the loudest moment of any tune is heard clearly whatever the music is doing.
    const Extremes effects = check(soundRecordings, effectLevel, -31, music.loudest + 3);
    EXPECT_LT(music.peak + 3 * effects.peak, 1);
}

}  // namespace
}  // namespace marivelle::soundc
