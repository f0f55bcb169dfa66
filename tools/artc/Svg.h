#pragma once

#include <string_view>

#include "artc/Canvas.h"
#include "base/Geometry.h"

// The SVG renderer. It takes what goes between <svg> and </svg>, and throws BadValue if that will not render.

namespace marivelle::artc {

struct SvgBounds {
    Rect shapes;  ///< The outlines alone.
    Rect ink;     ///< With their strokes. It takes no account of filters and clip paths.
};

SvgBounds measureSvg(std::string_view svg);

/// Draws that area of it, stretched over the given pixels.
Canvas renderSvg(std::string_view svg, const Rect& area, int width, int height);

}  // namespace marivelle::artc
