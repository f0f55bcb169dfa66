#include "artc/Webp.h"

#include <webp/encode.h>

#include <algorithm>
#include <vector>

#include "artc/ArtError.h"

namespace marivelle::artc {
namespace {

constexpr float quality = 66;
/// 56 levels: enough for a glow at half the size of all 256.
constexpr int alphaQuality = 75;
constexpr std::uint32_t colourBits = 0xFFFFFF;

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24;
    for (const int shift : {16, 8, 0}) {
        result |= std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

/// Colour is stored in blocks that straddle edges, so the black of clear pixels would darken the rim.
/// Carries each colour a block's width into the clear, in the direction of `step`.
void bleed(std::vector<std::uint32_t>& pixels, std::ptrdiff_t step) {
    constexpr int reach = 8;
    const std::vector<std::uint32_t> before = pixels;
    const auto size = std::ssize(pixels);
    for (std::ptrdiff_t at = 0; at < size; ++at) {
        if (before[at] == 0) continue;
        for (std::ptrdiff_t to = at + step, n = 0; n < reach && to >= 0 && to < size && before[to] == 0;
             to += step, ++n) {
            pixels[to] = (before[at] & colourBits) | 1;
        }
    }
}

int append(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

}  // namespace

std::string encodeWebp(const Canvas& canvas) {
    const int width = canvas.width();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * canvas.height());
    std::transform(canvas.pixels(), canvas.pixels() + pixels.size(), pixels.begin(), unpremultiplied);
    for (const int step : {1, -1, width, -width}) bleed(pixels, step);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&picture)) {
        throw BadValue("libwebp is not the version that artc was built with");
    }
    config.use_sharp_yuv = 1;
    config.method = 5;
    config.alpha_quality = alphaQuality;
    std::string file;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width;
    picture.height = canvas.height();
    picture.argb = pixels.data();
    picture.writer = append;
    picture.custom_ptr = &file;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw BadValue("cannot compress this picture");
    return file;
}

}  // namespace marivelle::artc
