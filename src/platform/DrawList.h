#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/Geometry.h"

namespace marivelle {

/// A compressed picture, which the video decodes at the size that the display needs.
struct Image {
    Rect area;       ///< What the pixels cover, in the units of whatever shows them.
    int width = 0;   ///< Pixels, as stored.
    int height = 0;  ///< Pixels, as stored.
    /// The magnifications at which the game shows it, ascending; 1 is one of its units per stage unit.
    std::vector<double> scales;
    /// Fetches the WebP file. Empty if that fails, and then nothing is drawn.
    std::function<std::vector<std::uint8_t>()> read;
};

/// How much of each stage unit of the bleed area a brush has covered, 0 to 255, row by row.
struct Coverage {
    static constexpr int width = static_cast<int>(bleedArea.width);
    static constexpr int height = static_cast<int>(bleedArea.height);

    /// A block of cells.
    struct Patch {
        int x, y, width, height;
    };

    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(std::size_t{width} * height);
    /// Every change so far, oldest first, so that the video uploads only what is new to it.
    std::vector<Patch> changes;
};

/// What happens to a pixel's colour: it is multiplied by `keep`, `add` (red, green, blue, 0 to 1) is added,
/// and the result is drawn at `alpha` (0 to 1).
struct Paint {
    float alpha = 1;
    float keep = 1;
    std::array<float, 3> add{};

    bool operator==(const Paint&) const = default;
};

enum class Typeface { script, plain };
enum class Align { left, centre, right };

/// How a text is set. It wraps at blanks and line feeds, and shrinks if it would not fit its box.
struct TextStyle {
    Rect box;
    Typeface typeface = Typeface::script;
    double size = 24;
    Colour colour = 0xFFFFFF;
    Align align = Align::centre;
    bool middle = false;  ///< Centre the lines between the top and the bottom of the box.
    /// Where the words may go, where a frame drawn across the box leaves them less room than the box; empty
    /// for all of it.
    Rect frame;

    bool operator==(const TextStyle&) const = default;
};

struct DrawImage {
    const Image* image = nullptr;  ///< Outlives the video's use of it.
    Matrix matrix;                 ///< From the image's units to the stage.
    Paint paint;

    bool operator==(const DrawImage&) const = default;
};

struct DrawText {
    std::string text;  ///< UTF-8.
    /// How many bytes of it are drawn. All of it is laid out, so letters stay put as more appear.
    std::size_t shown = 0;
    TextStyle style;
    Matrix matrix;
    Paint paint;

    bool operator==(const DrawText&) const = default;
};

/// Multiplies the current layer by a brush's coverage, or by what the brush has not covered.
struct ApplyCoverage {
    std::shared_ptr<const Coverage> coverage;
    std::size_t revision = 0;  ///< The number of changes when the list was made.
    bool erase = false;

    bool operator==(const ApplyCoverage&) const = default;
};

/// Starts an empty layer, which takes all drawing until its EndLayer. Layers nest.
struct BeginLayer {
    Rect area;  ///< On the stage. Nothing of the layer shows outside it.

    bool operator==(const BeginLayer&) const = default;
};

struct EndLayer {
    /// Multiply what lies below by this layer's alpha, in place of drawing the layer over it. A mask layer
    /// has the same area as the layer that it masks.
    bool asMask = false;

    bool operator==(const EndLayer&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawText, ApplyCoverage, BeginLayer, EndLayer>;

/// One picture of the stage, back to front. Equal lists give equal pictures.
struct DrawList {
    Colour background = 0;
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

}  // namespace marivelle
