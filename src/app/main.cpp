/*
 * Reads the command line, builds the platform objects and the shell on top of them, and runs the
 * main loop. A standard exception on the way ends as one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/Scenes.h"
#include "platform/Allocator.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "shell/Shell.h"

namespace marivelle {
namespace {

void play(std::optional<Size> size) {
    const std::filesystem::path assets = assetFolder();
    SdlVideo video({.size = size, .fonts = assets / "fonts"});
    const auto audio = openAudio(assets / "sound");
    const auto storage = openUserStorage();
    SdlDevice device(*storage, video.size());
    // The shell is declared after what it is given, so it is destroyed before them.
    Shell shell({video, *audio, *storage, device},
                {packagesIn(assets / "art"), allScenes(), std::random_device()()});
    MainLoop(shell, video).run();
}

}  // namespace
}  // namespace marivelle

int main(int argc, char** argv) try {
    marivelle::keepAllocatorLean();
    CLI::App app("Marivelle Princess Salon");
    std::vector<int> size;
    app.add_option("--size", size, "The window's size, as WxH")
        ->expected(2)
        ->delimiter('x')
        ->check(CLI::Range(1, 16384));
    // On a bad option or --help this macro returns from main. "--size 480x800" leaves {480, 800}.
    CLI11_PARSE(app, argc, argv);
    marivelle::play(size.empty() ? std::nullopt : std::optional(marivelle::Size{size[0], size[1]}));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "marivelle: " << error.what() << '\n';
    return 1;
}
