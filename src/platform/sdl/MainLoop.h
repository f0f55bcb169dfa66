#pragma once

#include <filesystem>
#include <optional>

#include "platform/Game.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlVideo.h"

namespace marivelle {

/// The game's art, sound and fonts: beside the program in a build, in ../share once installed.
std::filesystem::path assetFolder();

/// Drives a game in fixed steps. It draws only when the picture has changed and can be seen, at most once
/// every two steps, and sleeps between.
class MainLoop final {
public:
    MainLoop(Game& game, SdlVideo& video) : game_(game), video_(video) {}

    /// Until the game ends or the window is closed.
    void run();
    /// Reads the waiting events, takes that many steps, and draws if there is reason to. True if it drew.
    bool turn(int steps);

private:
    void read(const SDL_Event& event);
    void readWindow(const SDL_WindowEvent& event);
    bool drawIfNeeded();

    Game& game_;
    SdlVideo& video_;
    SdlInput input_;
    std::optional<DrawList> onScreen_;  ///< None when the window has lost its picture.
    int stepsSinceShown_ = 0;           ///< Counted no further than the steps between two pictures.
    bool hidden_ = false;
    bool closed_ = false;
};

}  // namespace marivelle
