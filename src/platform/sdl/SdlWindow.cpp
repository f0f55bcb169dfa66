/*
 * Starts SDL's video, opens the window and gives it a renderer, throwing VideoError at the first
 * step that fails. The steps depend on each other: hints come before the start, the window after
 * it, and the renderer needs the window. The members are declared in that order too, so they are
 * torn down in reverse, with the video stopped last.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/sdl/Canvas.h"

namespace marivelle {
namespace {

[[noreturn]] void fail(const std::string& what) {
    // SDL keeps only its latest error, so call this straight after the call that failed.
    throw VideoError(what + ": " + SDL_GetError());
}

Size tallestFit() {
    constexpr int titleBar = 48;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {480, 800};
    // Keeps the shape at 3 to 5 within both limits. A usable area of 1920 by 1040 gives min(992 /
    // 5, 640) = 198, so a window of 594 by 990.
    const int fifth = std::max(1, std::min((usable.h - titleBar) / 5, usable.w / 3));
    return {3 * fifth, 5 * fifth};
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

SdlWindow::Driver::Driver(bool offscreen) {
    if (offscreen) {
        // This must precede the start below, where SDL chooses its driver. The override priority
        // also beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool reads no events, so an interrupt must end it rather than be queued as one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video");
}

SdlWindow::SdlWindow(std::optional<Size> size, bool offscreen) : driver_(offscreen) {
    // The driver is known only once the video runs. One that was asked for by hint, as for an
    // offscreen window, passes.
    if (fellBackToNoDisplay()) throw VideoError("cannot open a window: there is no display");

    const auto [width, height] = size ? *size : tallestFit();
    window_.reset(SDL_CreateWindow("Marivelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");

    // With no display to keep pace with, frames are not held back.
    const Uint32 pacing = offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | pacing));
    if (!renderer_) fail("cannot draw in the window");
    if (!Canvas::canDrawWith(renderer())) throw VideoError("cannot draw in the window: OpenGL is missing");
}

Size SdlWindow::pixelSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer(), &size.width, &size.height);
    return size;
}

Size SdlWindow::pointSize() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace marivelle
