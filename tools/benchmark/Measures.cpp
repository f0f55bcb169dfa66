#include "benchmark/Measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "platform/MemoryStorage.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/Textures.h"
#include "playtest/Player.h"

namespace marivelle::benchmark {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double bytesPerMiB = 1 << 20;
/// The game's frame rate, and so the bare loop's.
constexpr int framesPerSecond = Game::stepsPerSecond / 2;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// With no display the renderer draws a picture only when its pixels are asked for, and drops it unseen if
// the next is begun first. Reading a pixel back makes it finish all that it was given.
void finish(const SdlWindow& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// Milliseconds of work of this thread, or of all of them with the renderer's. A stall does not count.
double cpuTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double cpuTimeOf(const std::function<void()>& work) {
    const double start = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return cpuTime(CLOCK_PROCESS_CPUTIME_ID) - start;
}

/// The game as the main loop sees it, noting when the game's own work in a turn ends: after its step, or
/// after the draw list that follows. It always plays the run's present shell, which a restart makes anew.
class Watched final : public Game {
public:
    explicit Watched(const playtest::Run& run) : run_(run) {}

    void handle(const Event& event) override { run_.shell().handle(event); }
    void step() override {
        run_.shell().step();
        workEnd_ = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    }
    DrawList drawList() const override {
        DrawList list = run_.shell().drawList();
        workEnd_ = cpuTime(CLOCK_THREAD_CPUTIME_ID);
        return list;
    }
    bool wantsToQuit() const override { return run_.shell().wantsToQuit(); }

    /// The CPU time of this thread when the last step or draw list was done.
    double workEnd() const { return workEnd_; }

private:
    const playtest::Run& run_;
    mutable double workEnd_ = 0;
};

/// The real game with real sound and a new store, played by scripts. Unless a stepper says otherwise it
/// draws nothing.
struct GameRun {
    /// With a mixer of its own, or with that of a game beside it.
    explicit GameRun(Size size, std::shared_ptr<Audio> sound = openAudio(MARIVELLE_ASSET_DIR "/sound"))
        : video({.size = size, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts"}),
          audio(std::move(sound)) {}

    /// Takes the steps as the game's main loop does, and so draws just the pictures that a player would see,
    /// each finished at once. With none, it draws what the steps so far have left, if it is not on show. True
    /// if it drew.
    bool turn(int steps = 1) {
        if (!loop.turn(steps)) return false;
        finish(video.window());
        return true;
    }

    void play(const std::string& text) {
        std::istringstream in(text);
        player.play(playtest::readScript(in, "benchmark"));
    }

    SdlVideo video;
    std::shared_ptr<Audio> audio;
    MemoryStorage storage;
    playtest::Run run{video, *audio, storage, 1};
    playtest::Player player{run, 1};
    Watched watched{run};
    MainLoop loop{watched, video};
};

double heapMiB() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMiB;
}

}  // namespace

BareLoop::BareLoop(Size size) : window_(size, true), texture_(makeTexture(window_.renderer(), size)) {
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.width) * size.height, 0xFF884488);
    SDL_UpdateTexture(texture_.get(), nullptr, texels.data(), size.width * 4);
}

double BareLoop::frame() {
    const auto start = Clock::now();
    SDL_RenderClear(window_.renderer());
    SDL_RenderCopy(window_.renderer(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(window_.renderer());
    finish(window_);
    return since(start);
}

Frames busyFrames(Size size, const std::string& setup, const std::string& measured) {
    GameRun game(size);
    BareLoop bare(size);
    game.play(setup);
    game.turn(0);
    Frames frames;
    // The clocks run from the end of the last measure, so that the pointer's events are counted too. The
    // game's work is timed by what this thread did, which a stall does not change, and ends where the
    // drawing begins.
    auto picture = Clock::now();
    double step = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    game.run.stepper = [&](Shell&) {
        const bool drew = game.turn();
        frames.work.push_back(game.watched.workEnd() - step);
        if (drew) {
            frames.game.push_back(since(picture));
            frames.bare.push_back(bare.frame());
            picture = Clock::now();
        }
        step = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    };
    game.play(measured);
    return frames;
}

StrokeEnds strokeEnds(Size size, const std::string& setup, const std::string& block, int blocks,
                      int measured) {
    GameRun late(size);
    // One mixer, since each game stops all sound when its scene starts.
    GameRun early(size, late.audio);
    std::vector<double>* timed = nullptr;
    auto picture = Clock::now();
    for (GameRun* game : {&late, &early}) {
        game->play(setup);
        game->turn(0);
        game->run.stepper = [game, &timed, &picture](Shell&) {
            if (game->turn() && timed) {
                timed->push_back(since(picture));
                picture = Clock::now();
            }
        };
    }
    for (int i = measured; i < blocks; ++i) late.play(block);
    StrokeEnds ends;
    for (int i = 0; i < measured; ++i) {
        for (auto [game, pictures] : {std::pair{&late, &ends.late}, std::pair{&early, &ends.early}}) {
            timed = pictures;
            picture = Clock::now();
            game->play(block);
        }
    }
    return ends;
}

Load idleLoad(Size size, const std::string& setup, int frames) {
    GameRun game(size);
    BareLoop bare(size);
    game.play(setup);
    // Each turn as the main loop takes it on time, sleep aside.
    const auto step = [&game] { game.turn(); };
    // Decodes what the screen shows.
    for (int i = 0; i < Game::stepsPerSecond; ++i) step();
    Load load;
    for (int frame = 0; frame < frames; ++frame) {
        load.game += cpuTimeOf([&] {
            for (int i = 0; i < Game::stepsPerSecond / framesPerSecond; ++i) step();
        });
        load.bare += cpuTimeOf([&] { bare.frame(); });
    }
    const double milliseconds = 1e3 * frames / framesPerSecond;
    return {load.game / milliseconds, load.bare / milliseconds};
}

double bareFirstFrame(Size size) {
    const auto start = Clock::now();
    BareLoop bare(size);
    bare.frame();
    return since(start);
}

double gameFirstFrame(Size size) {
    const auto start = Clock::now();
    GameRun game(size);
    game.turn(0);
    return since(start);
}

void playJourney(Size size) {
    GameRun game(size);
    game.run.stepper = [&game](Shell&) { game.turn(); };
    game.player.play(playtest::readScript(MARIVELLE_PLAY_DIR "/journey.play"));
}

double heapGrowth(Size size) {
    GameRun game(size);
    game.run.stepper = [&game](Shell& shell) {
        shell.step();
        if (shell.stage().steps() % 12 == 0) {
            game.video.draw(shell.drawList());
            finish(game.video.window());
        }
    };
    const playtest::Script chapters = playtest::readScript(MARIVELLE_PLAY_DIR "/again.steps");
    game.player.play(chapters);
    const double once = heapMiB();
    game.player.play(chapters);
    return heapMiB() / once;
}

FreshProcess::FreshProcess(const std::function<double()>& work) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) throw std::runtime_error("cannot make a pipe");
    child_ = fork();
    if (child_ == 0) {
        close(channel[0]);
        Cost cost;
        try {
            cost.result = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
        }
        _exit(write(channel[1], &cost, sizeof cost) == sizeof cost ? 0 : 1);
    }
    close(channel[1]);
    channel_ = channel[0];
}

Cost FreshProcess::wait() {
    Cost cost;
    const bool heard = read(channel_, &cost, sizeof cost) == sizeof cost;
    close(channel_);
    rusage usage{};
    if (wait4(child_, nullptr, 0, &usage) != child_ || !heard)
        throw std::runtime_error("a measurement failed");
    cost.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return cost;
}

double percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values.at(std::min(at, values.size() - 1));
}

}  // namespace marivelle::benchmark
