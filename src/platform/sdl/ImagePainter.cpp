#include "platform/sdl/ImagePainter.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <span>

#include "platform/sdl/Patches.h"
#include "platform/sdl/Textures.h"

namespace marivelle {
namespace {

/// One rendition serves magnifications up to this factor below its own.
constexpr double scaleReach = 1.3;
/// A pulse or a bounce may overshoot by this factor without calling on a larger rendition.
constexpr double overshoot = 1.15;
/// In square stage units. Larger pictures have little fine detail, and would take too much memory.
constexpr double largestOversampled = 256 * 256;

/// Texels for each pixel of the stage: 6 MiB on the smallest display. What is on show stays whatever it
/// holds; past it, pictures unseen for longest are decoded again if they come back.
constexpr double budgetPerPixel = 4;

using Texels = std::vector<std::uint32_t>;
/// The alpha of each texel, 0 to 255.
using Alpha = std::vector<std::uint8_t>;
/// Takes decoded rows as wide as the picture, the first of them at `top`.
using TakeRows = std::function<void(int top, std::span<std::uint32_t> rows)>;

std::uint8_t alphaOf(std::uint32_t texel) {
    return SDL_SwapLE32(texel) >> 24;
}

/// Decodes a still WebP picture into those rows, scaled to fill them. False if it is damaged.
bool decodeInto(std::span<const std::uint8_t> file, Size size, std::uint32_t* rows) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    if (WebPGetFeatures(file.data(), file.size(), &config.input) != VP8_STATUS_OK) return false;
    config.options.use_scaling = size != Size{config.input.width, config.input.height};
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(rows), size.width * 4,
                            static_cast<std::size_t>(size.width) * size.height * 4};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK;
}

/// A large picture comes in bands of rows, each a frame, which are scaled one by one into their share of
/// the rows and handed on: the decoder's scratch and the texels at hand are then those of a band, not of
/// the whole.
bool decodeBands(std::span<const std::uint8_t> file, Size size, const TakeRows& take) {
    const WebPData data{file.data(), file.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    if (!demuxer) return false;
    const auto height = static_cast<int>(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT));
    const auto width = static_cast<int>(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH));
    const auto rowAt = [&](int source) {
        return static_cast<int>(std::lround(static_cast<double>(source) * size.height / height));
    };
    Texels rows;
    WebPIterator band{};
    bool whole = WebPDemuxGetFrame(demuxer.get(), 1, &band) != 0;
    int top = 0;
    for (bool more = whole; more; more = WebPDemuxNextFrame(&band) != 0) {
        whole = band.x_offset == 0 && band.width == width && band.y_offset == top && band.height > 0 &&
                top + band.height <= height;
        if (!whole) break;
        const int first = rowAt(top), last = rowAt(top += band.height);
        if (last == first) continue;
        rows.resize(static_cast<std::size_t>(size.width) * (last - first));
        if (!decodeInto({band.fragment.bytes, band.fragment.size}, {size.width, last - first}, rows.data())) {
            whole = false;
            break;
        }
        take(first, rows);
    }
    WebPDemuxReleaseIterator(&band);
    return whole && top == height;
}

/// Hands on the picture's texels at that size, from the top down. False if the file is damaged, and then
/// some of the rows may have been handed on.
bool decodeRows(const Image& image, Size size, const TakeRows& take) {
    const auto file = image.read ? image.read() : std::vector<std::uint8_t>{};
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data(), file.size(), &features) != VP8_STATUS_OK) return false;
    if (features.has_animation) return decodeBands(file, size, take);
    Texels texels(static_cast<std::size_t>(size.width) * size.height);
    if (!decodeInto(file, size, texels.data())) return false;
    take(0, texels);
    return true;
}

/// Decodes the picture into a new texture, as `look` leaves each row. None if the file is damaged.
TextureHandle decodeTexture(SDL_Renderer* renderer, const Image& image, Size size, const TakeRows& look) {
    TextureHandle texture = makeTexture(renderer, size);
    const bool decoded =
        texture && decodeRows(image, size, [&](int top, std::span<std::uint32_t> rows) {
            look(top, rows);
            const SDL_Rect area{0, top, size.width, static_cast<int>(rows.size()) / size.width};
            SDL_UpdateTexture(texture.get(), &area, rows.data(), size.width * 4);
        });
    return decoded ? std::move(texture) : nullptr;
}

TextureHandle makeSilhouette(SDL_Renderer* renderer, const Image& image, Size size) {
    return decodeTexture(renderer, image, size, [](int, std::span<std::uint32_t> rows) {
        for (auto& texel : rows) texel = whitePixel(alphaOf(texel));
    });
}

Size sizeFor(const Image& image, double scale, double displayScale) {
    const bool small = image.area.width * image.area.height * scale * scale <= largestOversampled;
    const double density = scale * displayScale * (small ? oversampling : 1);
    const auto side = [&](double units, int stored) {
        return static_cast<int>(
            std::clamp(std::ceil(units * density - 1e-6), 1.0, static_cast<double>(stored)));
    };
    return {side(image.area.width, image.width), side(image.area.height, image.height)};
}

bool isUpright(const Matrix& matrix) {
    return std::abs(matrix.b) + std::abs(matrix.c) < 1e-9;
}

bool isSnapped(const Matrix& matrix, const Rect& area, Size texels, double stageWidth) {
    const Rect box = matrix.apply(area);
    const bool fits = std::abs(box.width - texels.width) < 1 && std::abs(box.height - texels.height) < 1;
    return isUpright(matrix) && fits && box.width >= stageWidth - 1;
}

/// Moves a backdrop by under a pixel, so that its texels lie on pixels. Its size was rounded up, so no seam
/// opens beside it. Narrower pictures stay where they are: they are parts of figures, and must move as one.
Matrix snapped(Matrix matrix, const Rect& area, Size texels, double stageWidth) {
    if (!isSnapped(matrix, area, texels, stageWidth)) return matrix;
    const Rect box = matrix.apply(area);

    matrix.a = std::copysign(texels.width / area.width, matrix.a);
    matrix.d = std::copysign(texels.height / area.height, matrix.d);
    const Rect stretched = matrix.apply(area);
    matrix.tx += std::floor(box.x + 0.5) - stretched.x;
    matrix.ty += std::floor(box.y + 0.5) - stretched.y;
    return matrix;
}

/// Whole pixels whose centres lie in the rectangle once it is transformed, and so whose colour is sampled
/// from within it: an upright box of them, large if the rectangle is upright or little turned.
Rect centresIn(const Matrix& matrix, const Rect& rect) {
    const std::array corners{matrix.apply(Point{rect.x, rect.y}), matrix.apply(Point{rect.right(), rect.y}),
                             matrix.apply(Point{rect.right(), rect.bottom()}),
                             matrix.apply(Point{rect.x, rect.bottom()})};
    std::array<double, 4> xs{}, ys{};
    std::ranges::transform(corners, xs.begin(), &Point::x);
    std::ranges::transform(corners, ys.begin(), &Point::y);
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // Between the middle two corners each way lies the upright box in a slightly turned rectangle. Turned
    // further, or sheared, that box stands out of it, and is drawn in towards its centre until it fits.
    const Matrix back = matrix.inverted();
    const auto fits = [&](const Rect& box) {
        return std::ranges::all_of(std::array{Point{box.x, box.y}, Point{box.right(), box.y},
                                              Point{box.right(), box.bottom()}, Point{box.x, box.bottom()}},
                                   [&](Point corner) { return rect.contains(back.apply(corner)); });
    };
    const Point centre = matrix.apply(rect.centre());
    // A hair inside, so that rounding cannot take in a pixel on the edge.
    constexpr double hair = 1e-3;
    Rect inside;
    for (double share = 1; share > 0.25 && inside.empty(); share -= 0.125) {
        const double halfWidth = share * (xs[2] - xs[1]) / 2 - hair,
                     halfHeight = share * (ys[2] - ys[1]) / 2 - hair;
        const Rect box{centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
        if (box.empty()) return {};
        if (fits(box)) inside = box;
    }
    if (inside.empty()) return {};
    const double left = std::ceil(inside.x - 0.5), top = std::ceil(inside.y - 0.5);
    const double right = std::floor(inside.right() - 0.5) + 1, bottom = std::floor(inside.bottom() - 0.5) + 1;
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

/// The texels that the part's edges cut through are not looked at.
bool isOpaque(const Alpha& alpha, Size size, const Rect& area, const Rect& part) {
    const Point density{size.width / area.width, size.height / area.height};
    const auto left = static_cast<std::ptrdiff_t>((part.x - area.x) * density.x) + 2;
    const auto right = static_cast<std::ptrdiff_t>((part.right() - area.x) * density.x) - 1;
    const auto bottom = static_cast<std::ptrdiff_t>((part.bottom() - area.y) * density.y) - 1;
    for (auto y = static_cast<std::ptrdiff_t>((part.y - area.y) * density.y) + 2; y < bottom; ++y) {
        for (auto x = left; x < right; ++x) {
            if (alpha[y * size.width + x] != 0xFF) return false;
        }
    }
    return true;
}

/// Backdrops are drawn in stage coordinates, and have a clear margin like every picture. One that scrolls
/// is solid for all its height.
Rect opaquePartOf(const Alpha& alpha, Size size, const Rect& area) {
    if (area.intersected(bleedArea) != bleedArea) return {};
    constexpr double margin = 8;
    const Rect column =
        bleedArea.united({bleedArea.x, area.y + margin, bleedArea.width, area.height - 2 * margin});
    if (isOpaque(alpha, size, area, column)) return column;
    return isOpaque(alpha, size, area, bleedArea) ? bleedArea : Rect{};
}

double texelsIn(Size size) {
    return static_cast<double>(size.width) * size.height;
}

bool hasPixels(const Image& image) {
    return image.width > 0 && image.height > 0 && !image.area.empty();
}

}  // namespace

void ImagePainter::prepare(const Image& image) {
    if (!hasPixels(image)) return;
    for (Rendition& rendition : renditionsOf(image)) {
        if (makeRoom(texelsIn(rendition.size), true)) decode(image, rendition);
    }
}

void ImagePainter::release(const Image& image) {
    const auto found = renditions_.find(&image);
    if (found == renditions_.end()) return;
    for (Rendition& rendition : found->second) discard(rendition);
    renditions_.erase(found);
}

void ImagePainter::sweep() {
    ++sweeps_;
}

void ImagePainter::onShow(const DrawImage& command) {
    const auto found = renditions_.find(command.image);
    if (found == renditions_.end() || command.paint.alpha <= 0) return;
    // A picture parked beyond the display is in the list, but not on show.
    const Rect box = (viewport_.toPixels() * command.matrix).apply(command.image->area);
    if (!box.overlaps(viewport_.shown())) return;
    for (Rendition& rendition : found->second) rendition.lastUsed = sweeps_;
}

bool ImagePainter::makeRoom(double texels, bool sparePrepared) {
    const double scale = std::max(viewport_.scale(), 1.0);
    const double budget = budgetPerPixel * stageArea.width * stageArea.height * scale * scale;
    while (texels_ + texels > budget) {
        Rendition* oldest = nullptr;
        for (auto& [image, renditions] : renditions_) {
            for (Rendition& each : renditions) {
                const bool spared = each.drawn ? each.lastUsed == sweeps_ : sparePrepared;
                if (each.decoded && !spared && (!oldest || each.lastUsed < oldest->lastUsed)) oldest = &each;
            }
        }
        if (oldest == nullptr) return false;
        discard(*oldest);
    }
    return true;
}

void ImagePainter::discard(Rendition& rendition) {
    if (rendition.decoded) texels_ -= texelsIn(rendition.size);
    rendition = {.scale = rendition.scale, .size = rendition.size};
}

void ImagePainter::draw(const DrawImage& command, Canvas& canvas) {
    const Image& image = *command.image;
    const float alpha = std::min(command.paint.alpha, 1.0F);
    Matrix matrix = viewport_.toPixels() * command.matrix;
    if (!hasPixels(image) || alpha <= 0 || !canvas.shows(matrix.apply(image.area))) return;

    Rendition& rendition = bestFor(command);
    if (!rendition.colour) return;
    const bool onPixels = isSnapped(matrix, image.area, rendition.size, stageArea.width * viewport_.scale());
    matrix = placed(command, rendition);
    // Texels that lie on pixels look the same taken one by one, which costs less than blending neighbours.
    if (rendition.crisp != onPixels) {
        rendition.crisp = onPixels;
        // Else the draws that the renderer still holds back would be sampled anew too.
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(rendition.colour.get(),
                                rendition.crisp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    const float keep = command.paint.keep * alpha;
    const Blend blend = fillsDisplay(command, rendition) ? Blend::replace : Blend::over;
    // Turned patches would not meet exactly.
    const auto patches = isUpright(matrix) ? std::span<const Rect>(rendition.patches) : wholeTexture;
    canvas.draw(rendition.colour.get(), image.area, matrix, blend, {keep, keep, keep, alpha}, patches);

    const auto [red, green, blue] = command.paint.add;
    if (red <= 0 && green <= 0 && blue <= 0) return;
    if (!rendition.silhouette) rendition.silhouette = makeSilhouette(renderer_, image, rendition.size);
    canvas.draw(rendition.silhouette.get(), image.area, matrix, Blend::addColour,
                {red * alpha, green * alpha, blue * alpha, 1}, patches);
}

bool ImagePainter::mask(const DrawImage& command, Canvas& canvas) {
    const Image& image = *command.image;
    if (!hasPixels(image) || !isUpright(command.matrix) || command.paint.alpha < 1) return false;
    const Rendition& rendition = bestFor(command);
    if (!rendition.colour) return false;
    const Matrix matrix = viewport_.toPixels() * command.matrix;
    canvas.draw(rendition.colour.get(), image.area, matrix, Blend::keepInside);
    canvas.trimLayer(matrix.apply(image.area));
    return true;
}

bool ImagePainter::hidesAll(const DrawImage& command) {
    const Image& image = *command.image;
    return hasPixels(image) && image.area.width >= bleedArea.width && fillsDisplay(command, bestFor(command));
}

std::vector<Rect> ImagePainter::hiddenBy(const DrawImage& command) {
    const Image& image = *command.image;
    std::vector<Rect> hidden;
    // Paint.keep and paint.add change only the colour: the picture stays opaque.
    const Matrix matrix = viewport_.toPixels() * command.matrix;
    if (!hasPixels(image) || command.paint.alpha < 1 || matrix.determinant() == 0) return hidden;
    const Rendition& rendition = bestFor(command);
    if (!rendition.colour) return hidden;
    const Matrix onDisplay = placed(command, rendition);
    for (const Rect& part : rendition.solid) {
        const Rect units{image.area.x + part.x * image.area.width, image.area.y + part.y * image.area.height,
                         part.width * image.area.width, part.height * image.area.height};
        const Rect pixels = centresIn(onDisplay, units);
        if (!pixels.empty()) hidden.push_back(pixels);
    }
    return hidden;
}

Matrix ImagePainter::placed(const DrawImage& command, const Rendition& rendition) const {
    return snapped(viewport_.toPixels() * command.matrix, command.image->area, rendition.size,
                   stageArea.width * viewport_.scale());
}

bool ImagePainter::fillsDisplay(const DrawImage& command, const Rendition& rendition) const {
    if (command.paint.alpha < 1 || !isUpright(command.matrix)) return false;
    const Rect box = (viewport_.toPixels() * command.matrix).apply(rendition.opaque);
    const Rect shown = viewport_.shown();
    return box.contains({shown.x + 1, shown.y + 1}) && box.contains({shown.right() - 1, shown.bottom() - 1});
}

std::vector<ImagePainter::Rendition>& ImagePainter::renditionsOf(const Image& image) {
    auto& renditions = renditions_[&image];
    if (!renditions.empty()) return renditions;

    const std::vector<double> scales = image.scales.empty() ? std::vector{1.0} : image.scales;
    for (auto scale = scales.rbegin(); scale != scales.rend(); ++scale) {
        const Size size = sizeFor(image, *scale, viewport_.scale());
        if (!renditions.empty() && size.width * scaleReach > renditions.back().size.width) continue;
        Rendition& rendition = renditions.emplace_back();
        rendition.scale = *scale;
        rendition.size = size;
    }
    return renditions;
}

ImagePainter::Rendition& ImagePainter::bestFor(const DrawImage& command) {
    const Matrix& matrix = command.matrix;
    const double shown = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    auto& renditions = renditionsOf(*command.image);
    Rendition* best = &renditions.front();
    for (Rendition& rendition : renditions) {
        if (rendition.scale * overshoot >= shown) best = &rendition;
    }
    decode(*command.image, *best);
    best->drawn = true;
    return *best;
}

void ImagePainter::decode(const Image& image, Rendition& rendition) {
    rendition.lastUsed = sweeps_;
    if (rendition.decoded) return;
    makeRoom(texelsIn(rendition.size), false);
    texels_ += texelsIn(rendition.size);
    const Size size = rendition.size;
    Alpha alpha(static_cast<std::size_t>(size.width) * size.height);
    rendition.decoded = true;
    rendition.colour = decodeTexture(renderer_, image, size, [&](int top, std::span<std::uint32_t> rows) {
        std::ranges::transform(rows, alpha.begin() + static_cast<std::ptrdiff_t>(top) * size.width, alphaOf);
    });
    if (!rendition.colour) return;
    rendition.opaque = opaquePartOf(alpha, size, image.area);
    rendition.patches = inkedPatches(alpha, size);
    rendition.solid = opaqueParts(alpha, size);
}

}  // namespace marivelle
