#include "artc/Picture.h"

#include <algorithm>
#include <cmath>

#include "artc/ArtError.h"
#include "artc/Svg.h"
#include "artc/Webp.h"

namespace marivelle::artc {
namespace {

/// Pixels per stage unit on the finest display.
constexpr double fullSharpness = 2.5;
constexpr double softSharpness = 0.625;
/// An enlarged showing gets this share of them, which still matches a display 1080 pixels wide.
constexpr double enlargedShare = 0.9;
/// Pictures start and end on multiples of this many pixels: whole pixels on a display of 1 per unit too.
constexpr int pixelStep = 5;
constexpr int longestSide = 4096;
/// The faint rim of a glow or a shadow is neither part of the box nor touchable.
constexpr int solidAlpha = 24;

Rect grown(const Rect& rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

double hundredths(double number) {
    return std::round(number * 100) / 100;
}

Rect rounded(const Rect& rect) {
    return {hundredths(rect.x), hundredths(rect.y), hundredths(rect.width), hundredths(rect.height)};
}

Rect toUnits(const PixelRect& block, double density, Point origin = {}) {
    return {origin.x + block.x / density, origin.y + block.y / density, block.width / density,
            block.height / density};
}

/// The block of whole steps that holds the area.
PixelRect toPixels(const Rect& area, double density) {
    const auto down = [&](double units) {
        return static_cast<int>(std::floor(units * density / pixelStep)) * pixelStep;
    };
    const int left = down(area.x), top = down(area.y);
    return {left, top, -down(-area.right()) - left, -down(-area.bottom()) - top};
}

Canvas render(const Drawing& drawing, const PixelRect& block, double density) {
    return renderSvg(drawing.svg, toUnits(block, density), block.width, block.height);
}

/// An area sure to hold all of the ink. Only a trial shows how far filters spread it and clips trim it.
Rect reachOf(const Drawing& drawing) {
    const Rect ink = measureSvg(drawing.svg).ink;
    if (ink.empty()) return {};
    const auto uses = [&](const char* attribute) { return drawing.svg.find(attribute) != std::string::npos; };
    const double side = std::max(ink.width, ink.height);
    if (!uses(" filter=") && !uses(" clip-path=") && !uses(" mask=") && !uses("<text")) return grown(ink, 1);
    const Rect wide = grown(ink, std::min(side, 120.0) + 20);
    const double density = std::min(1.0, 400 / std::max(wide.width, wide.height));
    const PixelRect block = toPixels(wide, density);
    const Rect found =
        toUnits(render(drawing, block, density).ink(1), density, {block.x / density, block.y / density});
    return found.empty() ? found : grown(found, 3 / density);
}

/// A cell is solid if any pixel in it is.
HitShape hitShapeOf(const Canvas& canvas, int columns, int rows, int leastAlpha) {
    const int width = canvas.width(), height = canvas.height();
    std::vector<char> solid(static_cast<std::size_t>(columns) * rows);
    const std::uint32_t* pixel = canvas.pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (static_cast<int>(*pixel++ >> 24) >= leastAlpha)
                solid[y * rows / height * columns + x * columns / width] = 1;
        }
    }
    HitShape shape{columns, rows, {}};
    for (int cell = 0; cell < columns * rows; ++cell) {
        if (solid[cell] != static_cast<char>(shape.edges.size() % 2))
            shape.edges.push_back(static_cast<std::uint16_t>(cell));
    }
    return shape;
}

/// Cells are two stage units wide, or wider in a large picture.
int cellsAlong(double units, double scale) {
    constexpr int most = 160;
    static_assert(most * most <= HitShape::mostCells);
    return static_cast<int>(std::clamp<double>(std::ceil(units * scale / 2), 1, most));
}

Picture renderArea(const Drawing& drawing, double scale) {
    PictureData data;
    data.area = rounded(measureSvg(drawing.svg).shapes);
    if (data.area.empty()) throw BadValue("a zone or a pad needs a shape with an area");
    if (drawing.kind == Drawing::Kind::zone) data.box = data.area;
    const int columns = cellsAlong(data.area.width, scale), rows = cellsAlong(data.area.height, scale);
    data.shape = hitShapeOf(renderSvg(drawing.svg, data.area, columns, rows), columns, rows, 96);
    return {data, {}};
}

/// Whether it has no edges at all, like a glow or a sky, and so loses nothing by being stored coarsely.
bool isSoft(const Canvas& canvas) {
    constexpr std::ptrdiff_t gap = 3;
    constexpr int sharpestBend = 12;
    const std::ptrdiff_t row = std::ptrdiff_t{4} * canvas.width();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(canvas.pixels());
    for (std::ptrdiff_t at = gap * row; at < (canvas.height() - gap) * row; ++at) {
        for (const std::ptrdiff_t step : {gap * 4, gap * row}) {
            if (std::abs(bytes[at - step] + bytes[at + step] - 2 * bytes[at]) > sharpestBend) return false;
        }
    }
    return canvas.height() > 16 * gap;
}

Picture renderPixels(const Drawing& drawing, const std::vector<double>& scales,
                     double sharpness = fullSharpness) {
    const Rect reach = reachOf(drawing);
    if (reach.empty()) return {};
    const double largest = scales.back() > 1 ? std::max(1.0, scales.back() * enlargedShare) : scales.back();
    // One clear pixel must be left all round when it is decoded for its smallest showing.
    const double margin = std::min(sharpness * largest / scales.front() + 0.5, 40.0);
    const double room = longestSide - 2 * (margin + 2 * pixelStep);
    const double density = std::min(sharpness * largest, room / std::max(reach.width, reach.height));

    const PixelRect block = toPixels(reach, density);
    const Canvas whole = render(drawing, block, density);
    const PixelRect ink = whole.ink(1);
    if (ink.width == 0) return {};
    const PixelRect kept = toPixels(grown(toUnits(ink, 1), margin), 1);
    const Canvas canvas = whole.cropped(kept);
    if (sharpness == fullSharpness && isSoft(canvas)) return renderPixels(drawing, scales, softSharpness);

    const PixelRect solid = whole.ink(solidAlpha);
    const bool faint = solid.width == 0;
    const Point origin{block.x / density, block.y / density};
    PictureData data;
    data.area = toUnits({block.x + kept.x, block.y + kept.y, kept.width, kept.height}, density);
    data.box = rounded(toUnits(faint ? ink : solid, density, origin));
    data.shape = hitShapeOf(canvas, std::min(cellsAlong(data.area.width, scales.back()), kept.width),
                            std::min(cellsAlong(data.area.height, scales.back()), kept.height),
                            faint ? 1 : solidAlpha);
    data.width = kept.width;
    data.height = kept.height;
    return {data, encodeWebp(canvas)};
}

}  // namespace

Picture renderPicture(const Drawing& drawing, const std::vector<double>& scales) {
    const bool unseen = drawing.kind == Drawing::Kind::zone || drawing.kind == Drawing::Kind::pad;
    Picture picture = unseen ? renderArea(drawing, scales.back()) : renderPixels(drawing, scales);
    if (!picture.webp.empty()) picture.data.scales = scales;
    return picture;
}

}  // namespace marivelle::artc
