#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/Handles.h"

namespace marivelle {

/// One typeface, which measures and draws single lines of UTF-8.
class Font final {
public:
    struct Line {
        SurfaceHandle surface;  ///< White, premultiplied. None for a line without width.
        int baseline = 0;       ///< Pixels from the top.
    };

    /// Throws VideoError.
    explicit Font(const std::filesystem::path& file);

    /// At size 1.
    double width(std::string_view text) const;
    /// `size` is in pixels.
    Line render(const std::string& text, double size);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Handle = std::unique_ptr<TTF_Font, Destroyer<TTF_CloseFont>>;

    Library library_;
    // A change of size empties a font's store of glyphs, so measuring has a font of its own.
    Handle ruler_;
    Handle pen_;
    int penSize_ = 0;
};

}  // namespace marivelle
