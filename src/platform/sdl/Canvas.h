#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "platform/Viewport.h"
#include "platform/sdl/Handles.h"

namespace marivelle {

/// How a texture's pixels combine with those below.
enum class Blend {
    replace,
    over,
    addColour,  ///< Leaves the alpha below as it is.
    keepInside,
    keepOutside,
};

/// Factors for a texture's red, green, blue and alpha, each held to 0 to 1.
using Shade = std::array<float, 4>;

inline constexpr std::array wholeTexture{Rect{0, 0, 1, 1}};

/// Draws textures on the display or on a stack of layers above it. Everything is measured in pixels.
class Canvas final {
public:
    static bool canDrawWith(SDL_Renderer* renderer);

    Canvas(SDL_Renderer* renderer, const Viewport& viewport) : renderer_(renderer), viewport_(viewport) {}

    /// Starts a picture on the display.
    void clear();
    /// Covers all that is shown of the stage.
    void fill(Colour colour);
    /// Whether anything drawn in that box would show.
    bool shows(const Rect& box) const { return clips_.back().overlaps(box); }
    /// Stretches the texture over `area`, which `matrix` takes to pixels. Only the `patches` of it are drawn,
    /// which are given in shares of its width and height.
    void draw(SDL_Texture* texture, const Rect& area, const Matrix& matrix, Blend blend,
              const Shade& shade = {1, 1, 1, 1}, std::span<const Rect> patches = wholeTexture);

    void beginLayer(const Rect& area);
    /// Gives up all pixels of the top layer that do not lie wholly in the box.
    void trimLayer(const Rect& box);
    void endLayer(Blend blend);

private:
    std::size_t depth() const { return clips_.size() - 1; }
    void aimAtTop();

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::vector<Rect> clips_;            ///< The display's, then one for each open layer; whole pixels.
    std::vector<TextureHandle> layers_;  ///< One for each depth reached so far, as large as the display.
};

}  // namespace marivelle
