#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace marivelle {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

/// Plays through SDL's disk driver, which writes the real mix to a file.
class SdlAudioTest : public testing::Test {
protected:
    static constexpr int level = 1000;

    void SetUp() override {
        fs::create_directories(folder);
        writeSteadyLevel(folder / "steady.ogg");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "mix").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    void TearDown() override { fs::remove_all(folder); }

    /// Tenths of a second. The mixer goes by a file's contents, so a plain wave file will do.
    static void writeSteadyLevel(const fs::path& path, std::uint32_t tenths = 1) {
        const Samples samples(std::size_t{4410} * 2 * tenths, level);
        const std::uint32_t bytes = 4410 * 4 * tenths;
        const std::uint32_t header[] = {0x46464952, 36 + bytes, 0x45564157, 0x20746D66, 16,   0x00020001,
                                        44100,      44100 * 4,  0x00100004, 0x61746164, bytes};
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(header), sizeof header);
        file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    }

    static void playOn(const Channel& channel, double seconds) {
        const double until = channel.position() + seconds;
        for (int patience = 20000; channel.position() < until && patience > 0; --patience) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// The levels that the mix held for at least a fiftieth of a second, in order, after the opening silence.
    /// A gap or a click in a steady level splits it in two.
    Samples plateaus() const {
        std::ifstream file(folder / "mix", std::ios::binary);
        Samples found;
        int run = 0;
        for (std::int16_t sample = 0, last = 0; file.read(reinterpret_cast<char*>(&sample), 2);
             last = sample) {
            run = sample == last ? run + 1 : 0;
            if (run == 1764 && (sample != 0 || !found.empty())) found.push_back(sample);
        }
        return found;
    }

    const fs::path folder = fs::path(testing::TempDir()) / ("marivelle-audio-" + std::to_string(getpid()));
};

TEST_F(SdlAudioTest, ALoopRunsWithoutAGapAtAnyVolume) {
    {
        const auto audio = openAudio(folder);
        EXPECT_EQ(audio->play("missing", {}), nullptr);
        auto earlier = audio->play("steady", {.volume = 0});
        audio->stopAll();
        const auto loop = audio->play("steady", {.volume = 4, .repeats = true});
        ASSERT_NE(loop, nullptr);
        earlier.reset();  // The loop has its track by now.
        playOn(*loop, 0.35);
        for (const double volume : {0.0, 100.0}) {
            loop->setVolume(volume);
            playOn(*loop, 0.15);
        }
    }
    Samples levels = plateaus();
    levels.resize(3);
    EXPECT_EQ(levels, (Samples{4 * level, 0, 32767}));
}

TEST_F(SdlAudioTest, LetsGoOfEffectsHeardLongAgoButNotOfOneThatPlays) {
    // Each is half a megabyte decoded, so that the second already calls for room.
    for (const char* name : {"long1", "long2", "long3"})
        writeSteadyLevel(folder / (name + std::string(".ogg")), 30);
    const auto audio = openAudio(folder);
    const auto loop = audio->play("steady", {.volume = 1, .repeats = true});
    ASSERT_NE(loop, nullptr);
    for (const char* name : {"long1", "long2", "long3", "long1"})
        EXPECT_NE(audio->play(name, {.volume = 0}), nullptr);
    const double before = loop->position();
    playOn(*loop, 0.2);
    EXPECT_GE(loop->position(), before + 0.2);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto audio = openAudio(folder);
    const auto channel = audio->play("steady", {});
    audio->advance(2);
    EXPECT_EQ(channel->position(), 2);
}

}  // namespace
}  // namespace marivelle
