#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "platform/Video.h"

namespace marivelle {

/// Rectangles that hold all that shows of a picture, in shares of its width and height. Much of a frame or a
/// head of hair is clear, and clear texels cost as much to draw as any others. Takes the alpha of each texel.
std::vector<Rect> inkedPatches(std::span<const std::uint8_t> alpha, Size size);

/// Rectangles of a picture, a few and apart, the largest first, in shares of its width and height: wherever
/// within them it is sampled, smoothly or not, it is opaque, and so at full alpha it hides all below. Takes
/// the alpha of each texel.
std::vector<Rect> opaqueParts(std::span<const std::uint8_t> alpha, Size size);

}  // namespace marivelle
