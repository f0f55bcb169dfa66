#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "benchmark/Measures.h"

namespace marivelle::benchmark {
namespace {

constexpr Size small{480, 800};
constexpr Size large{1080, 1920};

struct BusyScreen {
    const char* name;
    std::string setup;
    std::string measured;
};

std::string turnPages(int count) {
    return "start Level1\nwait 40\nrepeat " + std::to_string(count) + "\ntap btnNext\nwait 17\nend\n";
}

// It keeps to one eyelid, so that the stroke never finishes.
BusyScreen painting(int moves) {
    return {"painting", turnPages(6) + "tap eyeshadow\nwait 10\npress eyeshadowBrush\nwait 20\naim es1",
            "repeat " + std::to_string(moves / 100) + "\nscribble hitEyeshadow1 100\nend"};
}

void report(const std::string& what, double game, double beside, const char* unit, double figure,
            double limit) {
    std::printf("%-44s %9.3f %9.3f %-4s %7.2f %7.2f  %s\n", what.c_str(), game, beside, unit, figure, limit,
                figure <= limit ? "ok" : "SHORT");
    std::fflush(stdout);
}

void reportRatio(const std::string& what, double game, double beside, double limit) {
    report(what, game, beside, "ms", game / beside, limit);
}

void measureStart() {
    std::vector<double> bare, game;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(inFreshProcess([] { return bareFrames(small, 1).whole[0]; }).milliseconds);
        game.push_back(inFreshProcess([] { return gameFirstFrame(small), 0; }).milliseconds);
    }
    reportRatio("first frame (ratio)", percentile(game, 0.5), percentile(bare, 0.5), 1.5);
}

void measureMemory() {
    const auto journeys = [](int times) {
        return inFreshProcess(
            [times] { return playThrough(small, MARIVELLE_PLAY_DIR "/again.steps", times); });
    };
    const double bare = inFreshProcess([] { return bareFrames(small, 60).whole[0]; }).peakMiB;
    const Cost two = journeys(2);
    report("peak memory of the journey (difference)", two.peakMiB, bare, "MiB", two.peakMiB - bare, 30);
    const Cost ten = journeys(10);
    report("heap after ten journeys and two (ratio)", ten.result, two.result, "MiB", ten.result / two.result,
           1.01);
}

void measureFrames() {
    const std::array screens{
        painting(600),
        BusyScreen{"shower spray", turnPages(0) + "press handShower\nmove 300,400 5", "rub faceHit 600"},
        BusyScreen{"confetti", turnPages(11) + "wait 400", "wait 300"},
        BusyScreen{"the map", "start LevelSelection\nwait 140",
                   "repeat 6\npress 60,200\nmove 60,600 40\nmove 60,200 40\nrelease\nend"},
    };
    for (const BusyScreen& screen : screens) {
        const double bare = percentile(bareFrames(large, 600).whole, 0.99);
        const Frames game = gameFrames(large, screen.setup, screen.measured);
        reportRatio(std::string(screen.name) + ": 99th-percentile frame", percentile(game.whole, 0.99), bare,
                    4);
        reportRatio(std::string(screen.name) + ": 99th-percentile work", percentile(game.work, 0.99), bare,
                    0.1);
    }
}

void measureLongStroke() {
    const BusyScreen stroke = painting(4000);
    const std::vector<double> moves = gameFrames(small, stroke.setup, stroke.measured).whole;
    reportRatio("paint move, end of stroke and start", percentile({moves.end() - 300, moves.end()}, 0.5),
                percentile({moves.begin(), moves.begin() + 300}, 0.5), 1.2);
}

void measureSize() {
    namespace fs = std::filesystem;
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
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Those that fork come first, while this process is still small and has no threads.
    const std::array<std::pair<std::string_view, void (*)()>, 5> measures{{{"start", measureStart},
                                                                           {"memory", measureMemory},
                                                                           {"frames", measureFrames},
                                                                           {"stroke", measureLongStroke},
                                                                           {"size", measureSize}}};
    std::printf("%-44s %9s %9s %-4s %7s %7s\n", "", "game", "beside", "", "figure", "limit");
    std::fflush(stdout);
    for (const auto& [name, measure] : measures) {
        if (argc < 2 || name == argv[1]) measure();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
