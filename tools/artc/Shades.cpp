/*
 * Derives the shades of a base colour and converts colours from and to text. A Colour holds red,
 * green and blue in its low 24 bits, eight bits each. Shading goes through hue, saturation and
 * value, so that hue can turn while the colour gets darker or lighter, and back.
 */
#include "artc/Shades.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "artc/ArtError.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

/// Hue in degrees; saturation and value from 0 to 1.
struct Hsv {
    double hue, saturation, value;
};

Hsv toHsv(Colour colour) {
    const double red = colour >> 16, green = (colour >> 8) & 255, blue = colour & 255;
    const double most = std::max({red, green, blue});
    const double range = most - std::min({red, green, blue});
    // Greys have no hue, and black would divide by zero below.
    if (range == 0) return {0, 0, most / 255};
    // The hue is negative for reds that lean to blue: 0xFF0080 gives about -30. The other
    // functions here accept that.
    const double sixths = most == red     ? (green - blue) / range
                          : most == green ? (blue - red) / range + 2
                                          : (red - green) / range + 4;
    return {sixths * 60, range / most, most / 255};
}

Colour toColour(Hsv hsv) {
    Colour colour = 0;
    for (const int phase : {5, 3, 1}) {
        // The phases stand for red, green and blue in turn, and adding 12 keeps fmod's argument
        // positive for negative hues. At hue 120, k is 1, 5 and 3, so at full saturation only
        // green stays lit.
        const double k = std::fmod(phase + hsv.hue / 60 + 12, 6);
        const double level = hsv.value * (1 - hsv.saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
        colour = colour << 8 | static_cast<Colour>(std::lround(level * 255));
    }
    return colour;
}

Colour mixed(Colour from, Colour to, double amount) {
    Colour colour = 0;
    for (const int shift : {16, 8, 0}) {
        const double level = std::lerp((from >> shift) & 255, (to >> shift) & 255, amount);
        colour |= static_cast<Colour>(std::lround(level)) << shift;
    }
    return colour;
}

/// 1 at the centre hue, falling to 0 at `reach` degrees from it.
double nearness(double hue, double centre, double reach) {
    // remainder() takes the short way round the circle: 350 and 10 are 20 degrees apart, which at
    // a reach of 40 gives 0.5.
    return std::max(0.0, 1 - std::abs(std::remainder(hue - centre, 360)) / reach);
}

/// Shadows gain colour and turn towards violet. Yellows turn furthest, by way of orange, since a dark
/// yellow is olive; greens and cyans look brightest, so they darken most. A `depth` of 1 is an outline.
Colour darker(Colour colour, double depth) {
    constexpr double violet = 265;
    const Hsv base = toHsv(colour);
    const double yellow = nearness(base.hue, 55, 45);
    const double green = nearness(base.hue, 155, 90);
    // Gives the direction of the turn, fading to 0 within 10 degrees of violet so that hues on
    // either side of it don't jump apart. Hue 55 at full saturation and a depth of 1 gets -1,
    // turns by -20 to 35 and keeps 66% of its value.
    const double towardsViolet = std::clamp(std::remainder(violet - base.hue, 360) / 10, -1.0, 1.0);
    const double turn = towardsViolet * (4 + 16 * yellow + 4 * green);
    // At most 0.52 of the room left is used, so saturation can't pass 1.
    const double gain = std::min(0.26, (1 - base.saturation) * 0.52);
    const Colour tinted = toColour({base.hue + turn * depth, base.saturation + gain * depth,
                                    base.value * (1 - depth * (0.26 + 0.08 * yellow + 0.18 * green))});
    const Colour lilac = toColour({violet, 0.24 * depth, base.value * (1 - depth * 0.3)});
    // toHsv gives greys hue 0, so the tint would redden them. Up to a saturation of 0.03 the
    // result is all lilac, from 0.12 all tinted, and at 0.075 half of each.
    return mixed(lilac, tinted, std::clamp((base.saturation - 0.03) / 0.09, 0.0, 1.0));
}

Colour lighter(Colour colour, double amount) {
    const Hsv base = toHsv(colour);
    const double lift = std::min(1.0, amount * (0.3 + 1.3 * base.value));
    // The square is a floor for very dark colours: black at 0.38 would rise to only 0.114, but
    // gets 0.144.
    return toColour({base.hue + 8 * amount * nearness(base.hue, 30, 30), base.saturation * (1 - amount),
                     std::lerp(base.value, 1.0, std::max(lift, amount * amount))});
}

}  // namespace

Colour shaded(Colour colour, Shade shade) {
    if (shade == Shade::pale) return mixed(lighter(colour, 0.55), 0xFFFFFF, 0.5);
    if (shade == Shade::light) return lighter(colour, 0.38);
    return darker(colour, shade == Shade::dark ? 0.5 : 1);
}

Colour parseColour(std::string_view text) {
    if (text == "white") return 0xFFFFFF;
    if (text == "black") return 0;
    Colour colour = 0;
    if (text.starts_with("rgb(") && text.ends_with(')')) {
        for (const double level : parseNumbers(text.substr(4, text.size() - 5), 3)) {
            // Levels are clamped so that none spills into its neighbour, and fractions are cut
            // off: 300 becomes 255, and 12.7 becomes 12.
            colour = colour << 8 | static_cast<Colour>(std::clamp(level, 0.0, 255.0));
        }
        return colour;
    }
    const char* end = text.data() + text.size();
    // The end is reached only if all the rest are hex digits. The sizes below turn away a lone "#"
    // and numbers too long for a Colour.
    if (text.starts_with('#') && std::from_chars(text.data() + 1, end, colour, 16).ptr == end) {
        if (text.size() == 7) return colour;
        // Spreads the digits out and doubles each: #abc becomes 0x0A0B0C, and times 0x11 that is
        // 0xAABBCC.
        if (text.size() == 4) return ((colour & 0xF00) << 8 | (colour & 0xF0) << 4 | (colour & 0xF)) * 0x11;
    }
    throw BadValue("expected a colour like #rrggbb, not " + inQuotes(text));
}

std::string formatColour(Colour colour) {
    // Padded with zeros to six digits, so 0x25 becomes "#000025".
    std::array<char, 10> text{};
    std::snprintf(text.data(), text.size(), "#%06x", colour);
    return text.data();
}

}  // namespace marivelle::artc
