#include "benchmark/Measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>

#include "platform/MemoryStorage.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/Textures.h"
#include "playtest/Player.h"

namespace marivelle::benchmark {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double bytesPerMiB = 1 << 20;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reading a pixel back makes the renderer finish all that it was given.
void finish(const SdlWindow& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

struct RealRun {
    explicit RealRun(Size size)
        : video({.size = size, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts"}) {}

    void draw(const DrawList& list) {
        video.draw(list);
        finish(video.window());
    }

    void play(const std::string& text) {
        std::istringstream in(text);
        player.play(playtest::readScript(in, "benchmark"));
    }

    SdlVideo video;
    std::unique_ptr<Audio> audio = openAudio(MARIVELLE_ASSET_DIR "/sound");
    MemoryStorage storage;
    playtest::Run run{video, *audio, storage, 1};
    playtest::Player player{run, 1};
};

}  // namespace

Frames bareFrames(Size size, int count) {
    const SdlWindow window(size, true);
    const TextureHandle texture = makeTexture(window.renderer(), size);
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.width) * size.height, 0xFF884488);
    SDL_UpdateTexture(texture.get(), nullptr, texels.data(), size.width * 4);
    Frames frames;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        SDL_RenderClear(window.renderer());
        SDL_RenderCopy(window.renderer(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(window.renderer());
        finish(window);
        frames.whole.push_back(since(start));
    }
    return frames;
}

Frames gameFrames(Size size, const std::string& setup, const std::string& measured) {
    RealRun game(size);
    game.play(setup);
    game.draw(game.run.shell().drawList());
    Frames frames;
    // The clock runs from the end of the last picture, so that the pointer's events are counted too.
    auto start = Clock::now();
    game.run.stepper = [&](Shell& shell) {
        shell.step();
        const DrawList list = shell.drawList();
        frames.work.push_back(since(start));
        game.draw(list);
        frames.whole.push_back(since(start));
        start = Clock::now();
    };
    game.play(measured);
    return frames;
}

void gameFirstFrame(Size size) {
    RealRun game(size);
    game.draw(game.run.shell().drawList());
}

double playThrough(Size size, const std::string& file, int times) {
    RealRun game(size);
    game.run.stepper = [&game](Shell& shell) {
        shell.step();
        if (shell.stage().steps() % 12 == 0) game.draw(shell.drawList());
    };
    const playtest::Script script = playtest::readScript(file);
    for (int i = 0; i < times; ++i) game.player.play(script);
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMiB;
}

Cost inFreshProcess(const std::function<double()>& work) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) throw std::runtime_error("cannot make a pipe");
    Cost cost;
    const pid_t child = fork();
    if (child == 0) {
        const auto start = Clock::now();
        cost.result = work();
        cost.milliseconds = since(start);
        _exit(write(channel[1], &cost, sizeof cost) == sizeof cost ? 0 : 1);
    }
    close(channel[1]);
    const bool heard = read(channel[0], &cost, sizeof cost) == sizeof cost;
    close(channel[0]);
    rusage usage{};
    if (!heard || wait4(child, nullptr, 0, &usage) != child) throw std::runtime_error("a measurement failed");
    cost.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return cost;
}

double percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1)));
}

}  // namespace marivelle::benchmark
