#include "platform/sdl/Font.h"

#include <cmath>
#include <span>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/Textures.h"

namespace marivelle {
namespace {

constexpr int rulerSize = 200;
// Sizes are whole points, so a point is made a fraction of a pixel.
constexpr int pointsPerPixel = 8;
constexpr unsigned dotsPerInch = 72 / pointsPerPixel;

}  // namespace

Font::Font(const std::filesystem::path& file)
    : ruler_(TTF_OpenFont(file.c_str(), rulerSize)), pen_(TTF_OpenFont(file.c_str(), rulerSize)) {
    if (!ruler_ || !pen_) throw VideoError("cannot read the font " + file.string());
    // Letters are placed between pixels, so that a line is as wide as it was measured at every size.
    TTF_SetFontHinting(ruler_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontHinting(pen_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

double Font::width(std::string_view text) const {
    int pixels = 0;
    TTF_SizeUTF8(ruler_.get(), std::string(text).c_str(), &pixels, nullptr);
    return static_cast<double>(pixels) / rulerSize;
}

Font::Line Font::render(const std::string& text, double size) {
    const int points = static_cast<int>(std::ceil(size * pointsPerPixel));
    if (points != penSize_) TTF_SetFontSizeDPI(pen_.get(), points, dotsPerInch, dotsPerInch);
    penSize_ = points;

    SurfaceHandle surface(TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), {0xFF, 0xFF, 0xFF, 0xFF}));
    if (!surface) return {};
    const std::size_t count = static_cast<std::size_t>(surface->pitch) / 4 * surface->h;
    for (auto& pixel : std::span(static_cast<std::uint32_t*>(surface->pixels), count)) {
        pixel = whitePixel(pixel >> 24);
    }
    return {std::move(surface), TTF_FontAscent(pen_.get())};
}

}  // namespace marivelle
