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
    EXPECT_LE(std::abs(signal.front() - signal.back()), largestStep + 0.001F) << "a click at the join";
}

/// Checks each recording of a table, and returns the highest peak among them.
double check(const auto& table, Level level, double quietest) {
    double highest = 0;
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
        highest = std::max(highest, peakOf(audio));
        for (const Signal& channel : audio) {
            if (recording.loops) {
                expectSeamless(channel);
            } else {
                EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.015F) << "an abrupt end";
            }
        }
    }
    return highest;
}

TEST(Recordings, AreAllAudibleAndCleanAndLeaveRoomForEachOther) {
    const double musicPeak = check(musicRecordings, musicLevel, -28);
    const double effectPeak = check(soundRecordings, effectLevel, -31);
    EXPECT_LT(musicPeak + 3 * effectPeak, 1);
}

}  // namespace
}  // namespace marivelle::soundc
