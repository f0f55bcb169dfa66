/*
 * Fits the stage to the display with one scale for both axes, and finds the whole pixels it may
 * paint.
 */
#include "platform/Viewport.h"

#include <algorithm>
#include <cmath>

namespace marivelle {

// At least one pixel each way keeps the scale above zero, so that toStage() can invert the matrix.
Viewport::Viewport(Size display) : size_{std::max(display.width, 1), std::max(display.height, 1)} {
    const double scale = std::min(size_.width / stageArea.width, size_.height / stageArea.height);
    toPixels_ = {.a = scale,
                 .d = scale,
                 .tx = std::round((size_.width - stageArea.width * scale) / 2),
                 .ty = std::round((size_.height - stageArea.height * scale) / 2)};
}

Rect Viewport::shown() const {
    const Rect bleed = toPixels_.apply(screenArea);
    // Rounded inwards: edges at 10.3 and 99.7 become 11 and 99.
    const Point first{std::ceil(bleed.x), std::ceil(bleed.y)};
    const Rect inside{first.x, first.y, std::floor(bleed.right()) - first.x,
                      std::floor(bleed.bottom()) - first.y};
    return inside.intersected({0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)});
}

}  // namespace marivelle
