#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace marivelle::artc {

/// A block of pixels, with (x, y) its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied ARGB pixels, transparent at first, and the cairo context that draws on them.
class Canvas final {
public:
    Canvas(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }
    /// Row by row, with no gaps.
    std::uint32_t* pixels() const;

    /// The block round all pixels whose alpha is at least `least`; without width if there are none.
    PixelRect ink(int least) const;
    /// The block may reach beyond the edges.
    Canvas cropped(const PixelRect& block) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace marivelle::artc
