/*
 * Plays one script against the game from the command line, with silent audio and video. The
 * options are parsed first, then the script is read in full, so a malformed one stops the program
 * before any game is built. A failure anywhere arrives in `main` as an exception, which becomes a
 * message on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/FileStorage.h"
#include "platform/MemoryStorage.h"
#include "platform/SilentAudio.h"
#include "platform/SilentVideo.h"
#include "platform/sdl/SdlVideo.h"
#include "playtest/Player.h"
#include "png/WritePng.h"

namespace marivelle::playtest {
namespace {

struct Options {
    std::uint32_t seed = 1;
    std::pair<int, int> size{480, 800};
    std::string data;
    std::string script;
    bool noShots = false;
};

void play(const Options& options) {
    // For standard input the file is "-", which has no parent folder, so its includes are looked
    // for in the working directory.
    const Script script = options.script == "-" ? readScript(std::cin, "-") : readScript(options.script);
    const Size size{options.size.first, options.size.second};
    std::unique_ptr<Storage> storage = std::make_unique<MemoryStorage>();
    if (!options.data.empty()) storage = std::make_unique<FileStorage>(options.data);

    // The run keeps references to these and to the storage, so they are declared before it and
    // destroyed after it.
    SilentVideo video(size);
    SilentAudio audio;
    Run run(video, audio, *storage, options.seed);
    Player player(run, options.seed);
    // Only a shot needs a renderer, so each makes its own and the rest of the script runs without.
    player.shoot = [&](const std::string& file) {
        if (options.noShots) return;
        SdlVideo camera({.size = size, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts"});
        writePng(file, camera.capture(run.shell().drawList()));
    };
    player.play(script);
}

}  // namespace
}  // namespace marivelle::playtest

int main(int argc, char** argv) try {
    marivelle::playtest::Options options;
    CLI::App app("Plays Marivelle from a script, with no window and as fast as it can.");
    app.add_option("--seed", options.seed, "Seeds the game and the monkey");
    // "480x800" is split into the pair, and the range is checked for each half.
    app.add_option("--size", options.size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(1, 16384));
    app.add_option("--data", options.data, "The folder of the saved store; without it the store is new");
    app.add_flag("--no-shots", options.noShots, "Passes over the script's shots");
    app.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
    // On bad arguments or a request for help, this macro returns from `main` by itself.
    CLI11_PARSE(app, argc, argv);
    marivelle::playtest::play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
