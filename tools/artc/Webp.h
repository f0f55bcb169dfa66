#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "artc/Canvas.h"

namespace marivelle::artc {

/// Lossy in colour, exact in alpha.
std::string encodeWebp(const Canvas& canvas);

/// Decodes to the given size.
Canvas decodeWebp(std::span<const std::uint8_t> file, int width, int height);

}  // namespace marivelle::artc
