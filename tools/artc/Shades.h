#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Geometry.h"

// The shades that every colour variable has for free.

namespace marivelle::artc {

enum class Shade { pale, light, dark, line };

/// What is added to a variable's name to ask for each Shade, in their order.
inline constexpr std::array<std::string_view, 4> shadeSuffixes{"-pale", "-light", "-dark", "-line"};

Colour shaded(Colour colour, Shade shade);

/// Reads "#rgb", "#rrggbb", "rgb(r, g, b)", "white" and "black". Throws BadValue.
Colour parseColour(std::string_view text);
std::string formatColour(Colour colour);

}  // namespace marivelle::artc
