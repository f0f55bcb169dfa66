/*
 * Wraps a piece of SVG in a complete document and hands it to librsvg, either to measure it or to
 * draw it on a new canvas. Both ways go through load, which builds the document and parses it.
 * Errors reported by the library all pass through check, which turns them into BadValue.
 */
#include "artc/Svg.h"

#include <librsvg/rsvg.h>

#include "artc/ArtError.h"
#include "artc/Text.h"
#include "artc/Transform.h"

namespace marivelle::artc {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw BadValue("cannot render this: " + message);
}

std::string sized(double width, double height) {
    return " width=" + inQuotes(formatNumber(width)) + " height=" + inQuotes(formatNumber(height));
}

/// The inner viewport makes percentages mean the same in every picture, whatever its size.
Handle load(std::string_view svg, const RsvgRectangle& viewport, const Matrix& transform) {
    // The outer size matches the viewport, so that librsvg adds no scaling of its own. Visible
    // overflow keeps what is drawn beyond the bleed area, and the id is what measureSvg asks for.
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Lobster Two" font-size="24")" +
        sized(viewport.width, viewport.height) + "><g transform=" + inQuotes(formatTransform(transform)) +
        R"(><svg overflow="visible")" + sized(bleedArea.width, bleedArea.height) + R"(><g id="all">)" +
        std::string(svg) + "</g></svg></g></svg>";
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    check(error);
    return handle;
}

Rect toRect(const RsvgRectangle& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

SvgBounds measureSvg(std::string_view svg) {
    // The document is given this same size and no transform, so bounds come back in the units of
    // the drawing, even where they reach far beyond 1.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{}, shapes{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(svg, viewport, {}).get(), "#all", &viewport, &ink, &shapes,
                                       &error);
    check(error);
    return {toRect(shapes), toRect(ink)};
}

Canvas renderSvg(std::string_view svg, const Rect& area, int width, int height) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The right-hand step acts first: the area's corner moves to the origin, then each axis is
    // scaled. For an area at 10,20 of 50 by 50 drawn on 100 by 100 pixels, the point 60,70 lands
    // on 100,100. The area's sides divide, so neither may be zero.
    const Matrix transform =
        Matrix{width / area.width, 0, 0, height / area.height, 0, 0} * translation({-area.x, -area.y});
    Canvas canvas(width, height);
    GError* error = nullptr;
    rsvg_handle_render_document(load(svg, viewport, transform).get(), canvas.context(), &viewport, &error);
    check(error);
    return canvas;
}

}  // namespace marivelle::artc
