/*
 * Draws texts from textures that are kept between frames, with one entry per text on show and one
 * texture per line. A pass starts with beginPass, then draw claims an entry for each command, and
 * sweep afterwards discards entries that the list no longer names. Layout is done once per entry,
 * while a line is rendered again when its visible length or its density changes.
 */
#include "platform/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Textures.h"

namespace marivelle {
namespace {

/// The magnification in steps of the root of two, so that a text that grows or pulses is seldom redone.
double steppedScale(const Matrix& matrix) {
    // The determinant is the change in area, so its root is the mean magnification, whatever the
    // rotation.
    const double scale = std::clamp(std::sqrt(std::abs(matrix.determinant())), 0.5, 4.0);
    // Rounds up to a step, but lets a text be stretched by up to about 15% first: a scale of 1.1
    // stays at 1, while 1.2 goes to about 1.41.
    return std::exp2(std::ceil(2 * std::log2(scale) - 0.4) / 2);
}

Shade shadeOf(Colour colour, const Paint& paint) {
    const float alpha = std::min(paint.alpha, 1.0F);
    const auto channel = [&](int index) {
        const auto own = static_cast<float>(colour >> (16 - 8 * index) & 0xFF) / 255;
        // Colours are multiplied by alpha. A full channel with keep 0.5, add 0.25 and alpha 0.5
        // gives 0.75 * 0.5 = 0.375.
        return std::min(own * paint.keep + paint.add[index], 1.0F) * alpha;
    };
    return {channel(0), channel(1), channel(2), alpha};
}

/// How many bytes are shown, less those of a letter that would be cut in two.
std::size_t wholeLetters(const std::string& text, std::size_t shown) {
    // A count past the end means the whole text. Continuation bytes of UTF-8 have the form
    // 10xxxxxx, so stepping back over them ends on the start of a letter.
    shown = std::min(shown, text.size());
    while (shown > 0 && (text[shown] & 0xC0) == 0x80) --shown;
    return shown;
}

}  // namespace

void TextPainter::draw(const DrawText& command, Canvas& canvas) {
    const Matrix matrix = viewport_.toPixels() * command.matrix;
    const std::size_t shown = wholeLetters(command.text, command.shown);
    if (shown == 0 || command.paint.alpha <= 0 || !canvas.shows(matrix.apply(command.style.box))) return;

    Text& text = textFor(command);
    const double density = viewport_.scale() * steppedScale(command.matrix) * oversampling;
    const Shade shade = shadeOf(command.style.colour, command.paint);
    for (std::size_t i = 0; i < text.lines.size() && text.layout.lines[i].first < shown; ++i) {
        const TextLayout::Line& place = text.layout.lines[i];
        // The layout is that of the whole text, so lines stay put while it is revealed. With 12
        // bytes shown, a line that starts at 9 has 3 of them.
        const std::size_t length = std::min(place.length, shown - place.first);
        Line& line = text.lines[i];
        if (line.length != length || line.density != density) line = render(text, place, length, density);
        canvas.draw(line.texture.get(), line.area, matrix, Blend::over, shade);
    }
}

void TextPainter::beginPass() {
    for (Text& text : texts_) text.drawn = false;
}

void TextPainter::sweep(std::span<const DrawCommand> commands) {
    for (const DrawCommand& command : commands) {
        const auto* shown = std::get_if<DrawText>(&command);
        if (!shown) continue;
        const auto found = std::ranges::find_if(texts_, [&](const Text& text) {
            // Each command marks a different entry, so a text listed twice keeps two.
            return !text.kept && text.text == shown->text && text.style == shown->style;
        });
        if (found != texts_.end()) found->kept = true;
    }
    texts_.remove_if([](const Text& text) { return !text.kept; });
    for (Text& text : texts_) text.kept = false;
}

Font& TextPainter::font(Typeface typeface) {
    const char* file = typeface == Typeface::script ? "script.otf" : "plain.ttf";
    return fonts_.try_emplace(typeface, fontFolder_ / file).first->second;
}

TextPainter::Text& TextPainter::textFor(const DrawText& command) {
    auto found = std::ranges::find_if(texts_, [&](const Text& text) {
        // An entry serves one command per pass, so equal texts at different scales do not keep
        // re-rendering each other's lines.
        return !text.drawn && text.text == command.text && text.style == command.style;
    });
    if (found == texts_.end()) {
        const Font& ruler = font(command.style.typeface);
        TextLayout layout =
            layOutText(command.text, command.style, [&](std::string_view line) { return ruler.width(line); });
        std::vector<Line> lines(layout.lines.size());
        found = texts_.insert(found, {command.text, command.style, std::move(layout), std::move(lines)});
    }
    found->drawn = true;
    return *found;
}

TextPainter::Line TextPainter::render(const Text& text, const TextLayout::Line& line, std::size_t length,
                                      double density) {
    const auto [surface, baseline] =
        font(text.style.typeface).render(text.text.substr(line.first, length), text.layout.size * density);
    // The length and density are recorded even with nothing to show, so draw does not ask again
    // until one of them changes.
    if (!surface) return {length, density, {}, nullptr};

    TextureHandle texture = makeTexture(renderer_, {surface->w, surface->h});
    SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
    // Dividing by the density turns texture pixels back into layout units: 200 pixels at density 4
    // cover 50.
    const Rect area{line.baseline.x, line.baseline.y - baseline / density, surface->w / density,
                    surface->h / density};
    return {length, density, area, std::move(texture)};
}

}  // namespace marivelle
