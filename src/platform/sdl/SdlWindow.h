#pragma once

#include <optional>
#include <stdexcept>

#include "platform/Video.h"
#include "platform/sdl/Handles.h"

namespace marivelle {

/// The device cannot show the game.
class VideoError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A window, or a stand-in for one that needs no display, with a renderer that can draw the game.
class SdlWindow final {
public:
    /// Without a size it is portrait and as tall as fits. Throws VideoError.
    SdlWindow(std::optional<Size> size, bool offscreen);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    Size pixelSize() const;
    /// The size in the units of mouse positions, which are larger than pixels on a dense display.
    Size pointSize() const;

private:
    /// Keeps SDL's video running for as long as the window lives.
    struct Driver {
        explicit Driver(bool offscreen);
        Driver(const Driver&) = delete;
        Driver& operator=(const Driver&) = delete;
        ~Driver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Driver driver_;
    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace marivelle
