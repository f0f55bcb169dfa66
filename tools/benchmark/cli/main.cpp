/*
 * Measures the game beside a bare loop and prints one row for each figure with its limit. Whatever
 * order the measures are named in, main calls them in a fixed one: those in fresh processes start
 * first, and the two of the memory measure run on beside the rest and are reported last. Samples
 * are reduced by percentile and pass through report, which alone decides between ok and SHORT. A
 * SHORT row leaves the exit status at 0, while a measure that throws makes it 1.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "benchmark/Measures.h"
#include "platform/Allocator.h"

namespace marivelle::benchmark {
namespace {

constexpr Size small{480, 800};
constexpr Size large{1080, 1920};

/// A phone's budget for the game's own share of a step: a tenth of it.
constexpr double workLimit = 1.67;

struct Screen {
    const char* name;
    std::string setup;
    std::string measured;
};

// A count of 0 makes the repeat play nothing, so turnPages(0) is Level1 just after its first wait.
// The closing newline lets callers append their next command.
std::string turnPages(int count) {
    return "start Level1\nwait 40\nrepeat " + std::to_string(count) + "\ntap btnNext\nwait 17\nend\n";
}

// Leaves the brush pressed, so that the moves played afterwards carry on one stroke.
std::string paintSetup() {
    return turnPages(6) + "tap eyeshadow\nwait 10\npress eyeshadowBrush\nwait 20\naim es1";
}

/// A hundred moves of the stroke. It keeps to one eyelid, so that the stroke never finishes.
constexpr auto paintMoves = "scribble hitEyeshadow1 100";

Screen painting(int moves) {
    return {"painting", paintSetup(), "repeat " + std::to_string(moves / 100) + "\n" + paintMoves + "\nend"};
}

// A figure equal to its limit is still ok. The flush brings each row out as soon as it is known,
// even into a file or a pipe.
void report(const std::string& what, double game, double beside, const char* unit, double figure,
            double limit) {
    std::printf("%-44s %9.3f %9.3f %-4s %7.2f %7.2f  %s\n", what.c_str(), game, beside, unit, figure, limit,
                figure <= limit ? "ok" : "SHORT");
    std::fflush(stdout);
}

void reportRatio(const std::string& what, double game, double beside, double limit) {
    report(what, game, beside, "ms", game / beside, limit);
}

// Bare and game take turns, and each process is waited for before the next begins, so a slow spell
// falls on both. The 0.5 percentile of nine values is the fifth smallest: 4 of 9 fall short of
// half, 5 of 9 do not.
void measureStart() {
    std::vector<double> bare, game;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(inFreshProcess([] { return bareFirstFrame(small); }).result);
        game.push_back(inFreshProcess([] { return gameFirstFrame(small); }).result);
    }
    reportRatio("first frame (ratio)", percentile(game, 0.5), percentile(bare, 0.5), 1.5);
}

/// The journey takes longest, so it goes on in processes of its own beside the other measures.
class MemoryMeasure final {
public:
    void report() {
        const double peak = journey_.wait().peakMiB;
        benchmark::report("peak memory of the journey (difference)", peak, bare_, "MiB", peak - bare_, 30);
        const double growth = chapters_.wait().result;
        benchmark::report("heap after the chapters twice and once (ratio)", growth, 1, "", growth, 1.01);
    }

private:
    // Members are initialised in the order they are declared, so the bare loop has run to its end
    // before the other two processes start. Its work returns 0, as only its peak is wanted.
    double bare_ = inFreshProcess([] {
                       BareLoop loop(small);
                       for (int i = 0; i < 60; ++i) loop.frame();
                       return 0;
                   }).peakMiB;
    // playJourney returns nothing; the comma gives the number that FreshProcess expects of its
    // work.
    FreshProcess journey_{[] { return playJourney(small), 0; }};
    FreshProcess chapters_{[] { return heapGrowth(small); }};
};

void measureIdle() {
    const std::array screens{
        Screen{"the title", "start Welcome\nuntil btnPlay.pressable = true\nwait 90", ""},
        Screen{"a level step", "start Level1\nwait 120", ""},
        Screen{"a comic page", "start Comic1\nuntil btnOK.pressable = true\nwait 30", ""},
        Screen{"the map", "start LevelSelection\nwait 140", ""},
    };
    for (const Screen& screen : screens) {
        const Load load = idleLoad(large, screen.setup, 60);
        report(std::string(screen.name) + ": idle CPU (ratio)", 100 * load.game, 100 * load.bare, "%",
               load.game / load.bare, 1);
    }
}

// Each gives some three hundred pictures, one every two steps, so that no one stall decides a percentile.
void measureFrames() {
    // A move, a press and a release take one step each, and a waited frame takes two. The map's
    // script is thus 8 times 1 + 40 + 40 + 1, or 656 steps, which is 328 pictures.
    const std::array screens{
        painting(600),
        Screen{"shower spray", turnPages(0) + "press handShower\nmove 300,400 5", "rub faceHit 600"},
        Screen{"confetti", turnPages(11) + "wait 400", "wait 300"},
        Screen{"the map", "start LevelSelection\nwait 140",
               "repeat 8\npress 60,200\nmove 60,600 40\nmove 60,200 40\nrelease\nend"},
    };
    for (const Screen& screen : screens) {
        const Frames frames = busyFrames(large, screen.setup, screen.measured);
        reportRatio(std::string(screen.name) + ": 99th-percentile frame (ratio)",
                    percentile(frames.game, 0.99), percentile(frames.bare, 0.99), 4);
        // The work has no bare counterpart, so that column is 0 and the milliseconds themselves
        // are the figure.
        const double work = percentile(frames.work, 0.99);
        report(std::string(screen.name) + ": 99th-percentile work", work, 0, "ms", work, workLimit);
    }
}

// The last 300 of 2400 moves, against the first 300 of a new stroke.
void measureLongStroke() {
    const StrokeEnds ends = strokeEnds(small, paintSetup(), paintMoves, 24, 3);
    reportRatio("paint move, end of stroke and start", percentile(ends.late, 0.5),
                percentile(ends.early, 0.5), 1.2);
}

void measureSize() {
    namespace fs = std::filesystem;
    // The program is looked for one directory above the assets. file_size throws if it is not
    // there, and the run then ends with status 1.
    auto bytes = fs::file_size(fs::path(MARIVELLE_ASSET_DIR) / "../marivelle");
    for (const auto& entry : fs::recursive_directory_iterator(MARIVELLE_ASSET_DIR)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    const double size = static_cast<double>(bytes) / (1 << 20);
    report("installed size", size, 0, "MiB", size, 20);
}

}  // namespace
}  // namespace marivelle::benchmark

int main(int argc, char** argv) try {
    using namespace marivelle::benchmark;
    const std::vector<std::string> names{"start", "memory", "idle", "frames", "stroke", "size"};
    std::vector<std::string> chosen;
    CLI::App app(
        "Measures Marivelle beside a bare SDL loop that draws one texture over the whole display, "
        "with the same renderer and in the same run, so that what else the machine does weighs on "
        "both. Each row gives the game's value, the bare loop's, the figure, its limit, and \"ok\" "
        "or \"SHORT\". A ratio is the game's over the bare loop's.");
    app.add_option("MEASURE", chosen, "Only these, of: " + CLI::detail::join(names, " "))
        ->check(CLI::IsMember(names));
    app.footer(R"(Measures:
  start   the first frame, each in a fresh process, timed until it is finished; the
          medians of nine (ratio)
  memory  the peak of the whole journey at 480x800, drawing what a player would see, over
          the bare loop's (difference), and the heap after the chapters twice over once (ratio)
  idle    CPU, with the renderer's threads, on four still screens, each turn of the
          main loop on time (ratio to the bare loop at the game's 30 frames a second)
  frames  the 99th-percentile frame on four busy screens at 1080x1920, drawing what a
          player would see (ratio), and the 99th-percentile CPU time of the game's own
          work in a step (ms)
  stroke  a paint move at the end of a long stroke, against one at its start, the two
          strokes played by two games in turns of a hundred moves (ratio)
  size    the program and its assets (MiB)
One run takes a few minutes; the journey goes on beside the other measures.)");
    CLI11_PARSE(app, argc, argv);
    const auto wanted = [&chosen](const std::string& name) {
        return chosen.empty() || std::ranges::find(chosen, name) != chosen.end();
    };

    // As the game's own program does.
    marivelle::keepAllocatorLean();
    // Set before the first fork, so that the child processes inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("%-44s %9s %9s %-4s %7s %7s\n", "", "game", "beside", "", "figure", "limit");
    std::fflush(stdout);
    // Those that fork come first, while this process is still small and has no threads.
    if (wanted("start")) measureStart();
    // Constructing a MemoryMeasure already starts its processes, hence the optional. It is filled
    // only after the start measure, which would otherwise share the machine with them.
    std::optional<MemoryMeasure> memory;
    if (wanted("memory")) memory.emplace();
    if (wanted("idle")) measureIdle();
    if (wanted("frames")) measureFrames();
    if (wanted("stroke")) measureLongStroke();
    if (wanted("size")) measureSize();
    if (memory) memory->report();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
