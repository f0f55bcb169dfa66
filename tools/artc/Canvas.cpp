/*
 * Holds an image in memory for cairo to draw on, and finds and cuts out the block that has ink.
 * The context keeps the surface alive, and sizes and pixels are read through it.
 */
#include "artc/Canvas.h"

#include <algorithm>

#include "artc/ArtError.h"

namespace marivelle::artc {

Canvas::Canvas(int width, int height) : context_(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_.reset(cairo_create(surface));
    // The context holds its own reference, so the surface now lives as long as the context.
    cairo_surface_destroy(surface);
    // A surface that could not be made puts its context in an error state, so one check covers
    // both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw BadValue("the picture is too large");
}

std::uint32_t* Canvas::pixels() const {
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

PixelRect Canvas::ink(int least) const {
    const int columns = width(), rows = height();
    // right and bottom lie one past the ink: a lone pixel at (3, 4) leaves 3, 4, 4, 5, which is a
    // 1 by 1 block.
    int left = columns, top = rows, right = 0, bottom = 0;
    const std::uint32_t* pixel = pixels();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (static_cast<int>(*pixel++ >> 24) < least) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Canvas Canvas::cropped(const PixelRect& block) const {
    Canvas result(block.width, block.height);
    cairo_set_source_surface(result.context(), surface(), -block.x, -block.y);
    cairo_paint(result.context());
    return result;
}

}  // namespace marivelle::artc
