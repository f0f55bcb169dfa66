#include "artc/Webp.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "artc/ArtError.h"

namespace marivelle::artc {
namespace {

constexpr float quality = 60;
/// Alpha is stored as it is given. At 100 the encoder would also try ten times as long to pack it.
constexpr int alphaQuality = 99;
/// Smooths the seams between blocks when the picture is decoded.
constexpr int deblocking = 60;
/// The decoder's scratch for the alpha of a picture is about five bytes a pixel of what it is given at once,
/// however small it is shown. So a larger picture is stored in bands of whole block rows, each a frame, and
/// the scratch stays under a megabyte and a half.
constexpr int mostPixelsAtOnce = 1 << 18;
constexpr int blockRows = 16;

/// Blue, green and red multiplied by a weight, then the weight: how far the colour is known, 0 to 1.
using Sample = std::array<float, 4>;

int alphaOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

/// The colour of a faint pixel is mostly rounding noise, so it counts for less.
Sample sampleOf(std::uint32_t pixel) {
    constexpr int trusted = 128;
    const float scale = 1.0F / static_cast<float>(std::max(alphaOf(pixel), trusted));
    const auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 255) * scale; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

/// Colour is stored in blocks that straddle edges, where any contrast with the clear side would cost bytes
/// and stain the rim. Makes up each sample's missing weight from ever coarser averages of its surroundings.
void fillGaps(std::vector<Sample>& samples, int width) {
    if (samples.size() == 1) return;
    const int height = static_cast<int>(samples.size()) / width, halfWidth = (width + 1) / 2;
    std::vector<Sample> coarse(static_cast<std::size_t>(halfWidth) * ((height + 1) / 2));
    const auto forEachPair = [&](auto visit) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) visit(samples[y * width + x], coarse[y / 2 * halfWidth + x / 2]);
        }
    };
    const auto add = [](Sample& sum, const Sample& part, float share) {
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i] * share;
    };
    forEachPair([&](const Sample& fine, Sample& block) { add(block, fine, 1); });
    for (Sample& block : coarse) {
        const float weight = std::max(block.back(), 1.0F);
        for (float& value : block) value /= weight;
    }
    fillGaps(coarse, halfWidth);
    forEachPair([&](Sample& fine, const Sample& block) { add(fine, block, 1 - fine.back()); });
}

std::uint32_t colourOf(const Sample& sample) {
    if (sample.back() <= 0) return 0;
    const auto channel = [&](int index) {
        return static_cast<std::uint32_t>(std::min(sample[index] / sample.back(), 1.0F) * 255 + 0.5F);
    };
    return channel(0) | channel(1) << 8 | channel(2) << 16;
}

/// A glow needs fine steps of alpha. On a hard edge a coarse step only moves the edge by a sliver of a pixel.
std::uint32_t steppedAlpha(std::span<const std::uint32_t> pixels, std::ptrdiff_t at, std::ptrdiff_t width) {
    constexpr int hardEdge = 56, coarseStep = 32, fineStep = 4;
    const int alpha = alphaOf(pixels[at]);
    int least = alpha, most = alpha;
    for (const std::ptrdiff_t beside : {at - 1, at + 1, at - width, at + width}) {
        if (beside < 0 || beside >= std::ssize(pixels)) continue;
        least = std::min(least, alphaOf(pixels[beside]));
        most = std::max(most, alphaOf(pixels[beside]));
    }
    const int step = most - least > hardEdge ? coarseStep : fineStep;
    return std::min((alpha + step / 2) / step * step, 255);
}

/// Not premultiplied, and rid of the detail that nobody could see.
std::vector<std::uint32_t> plainPixels(const Canvas& canvas) {
    const std::span source(canvas.pixels(), static_cast<std::size_t>(canvas.width()) * canvas.height());
    std::vector<Sample> samples(source.size());
    std::ranges::transform(source, samples.begin(), sampleOf);
    fillGaps(samples, canvas.width());
    std::vector<std::uint32_t> pixels(source.size());
    for (std::ptrdiff_t at = 0; at < std::ssize(pixels); ++at)
        pixels[at] = steppedAlpha(source, at, canvas.width()) << 24 | colourOf(samples[at]);
    return pixels;
}

int append(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

std::string encodeRows(std::uint32_t* pixels, int width, int height) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&picture)) {
        throw BadValue("libwebp is not the version that artc was built with");
    }
    config.use_sharp_yuv = 1;
    config.method = 6;
    config.exact = 1;  // Keeps the colour under clear pixels.
    config.filter_strength = deblocking;
    config.filter_sharpness = 0;
    config.alpha_quality = alphaQuality;
    std::string file;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width;
    picture.height = height;
    picture.argb = pixels;
    picture.writer = append;
    picture.custom_ptr = &file;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw BadValue("cannot compress this picture");
    return file;
}

}  // namespace

std::string encodeWebp(const Canvas& canvas) {
    std::vector<std::uint32_t> pixels = plainPixels(canvas);
    const int width = canvas.width(), height = canvas.height();
    const int rows = std::max(mostPixelsAtOnce / width / blockRows, 1) * blockRows;
    if (height <= rows) return encodeRows(pixels.data(), width, height);

    const std::unique_ptr<WebPMux, decltype(&WebPMuxDelete)> mux(WebPMuxNew(), WebPMuxDelete);
    for (int top = 0; top < height; top += rows) {
        const std::string band = encodeRows(pixels.data() + static_cast<std::ptrdiff_t>(top) * width, width,
                                            std::min(rows, height - top));
        WebPMuxFrameInfo frame{};
        frame.bitstream = {reinterpret_cast<const std::uint8_t*>(band.data()), band.size()};
        frame.y_offset = top;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        if (!mux || WebPMuxPushFrame(mux.get(), &frame, 1) != WEBP_MUX_OK)
            throw BadValue("cannot band this picture");
    }
    const WebPMuxAnimParams still{.bgcolor = 0, .loop_count = 1};
    WebPData file{};
    if (WebPMuxSetAnimationParams(mux.get(), &still) != WEBP_MUX_OK ||
        WebPMuxAssemble(mux.get(), &file) != WEBP_MUX_OK)
        throw BadValue("cannot band this picture");
    std::string bytes(reinterpret_cast<const char*>(file.bytes), file.size);
    WebPDataClear(&file);
    return bytes;
}

}  // namespace marivelle::artc
