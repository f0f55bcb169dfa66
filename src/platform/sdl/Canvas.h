#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "platform/Viewport.h"
#include "platform/sdl/DisplayMemory.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Pacer.h"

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

/// Draws textures on a picture that it keeps from frame to frame, or on a stack of layers above it, and puts
/// that picture on the display. Where the display keeps its own frames, that picture is the display's.
/// Everything is measured in pixels.
class Canvas final {
public:
    static bool canDrawWith(SDL_Renderer* renderer);

    /// Unless it may use the display's kept frame, it keeps a picture of its own.
    Canvas(SDL_Renderer* renderer, const Viewport& viewport, bool useDisplayFrame);

    /// Whether it keeps a picture from frame to frame: its own, or the display's where that keeps its frames.
    /// Without one it draws straight on the display, whose pixels are gone after each frame.
    bool keepsPicture() const { return picture_ || display_.mayKeep(); }
    /// Whether the kept picture may lack what was drawn last, as the display's may after a swap; ask before
    /// each frame.
    bool lostPicture();
    /// Whether a picture drawn straight on the display is kept too.
    bool keepsOnDisplay() const { return !picture_ && display_.mayKeep(); }
    /// Starts a new picture, on the kept one or straight on the display. Only the screen's surround is
    /// cleared: the stage's part is covered by whatever is drawn first.
    void clear(bool keep);
    /// Goes on with the kept picture as it was, changing only what lies in the boxes, which must not overlap:
    /// each is drawn in the same pass, so a pixel in two would take every picture twice.
    void redraw(std::span<const Rect> boxes);
    /// Where this picture changes.
    std::span<const Rect> boxes() const { return boxes_; }
    /// Draws from now on only in these parts of the boxes, which must lie in them and apart, until the boxes
    /// are given back.
    void narrow(std::span<const Rect> parts);
    /// Shows the picture on the display.
    void present();
    /// Covers all that is shown of the stage.
    void fill(Colour colour);
    /// Whether anything drawn in that box would show.
    bool shows(const Rect& box) const;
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
    void makePicture();
    void aimAtTop();
    /// Clips drawing to each part of the top layer's clip that lies in a box and meets `reach`, and calls
    /// `work` with what of `reach` is in that part.
    template <typename Work>
    void inBoxes(const Rect& reach, const Work& work);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::vector<Rect> clips_;            ///< The display's, then one for each open layer; whole pixels.
    std::vector<Rect> boxes_;            ///< Where this picture changes, apart; whole pixels.
    DisplayMemory display_;              ///< Whether the display keeps its frames, without a picture.
    TextureHandle picture_;              ///< The display's, kept, where a shown frame leaves it undefined.
    Pacer pacer_;                        ///< For each move between the picture and its layers.
    bool onDisplay_ = false;             ///< Drawing goes straight on the display, not on `picture_`.
    std::vector<TextureHandle> layers_;  ///< One for each depth reached so far, as large as the display.
    std::vector<SDL_Vertex> corners_;    ///< Of all the patches of a texture, which are drawn in one go.
    std::vector<int> triangles_;
};

}  // namespace marivelle
