#pragma once

#include <string>

#include "artc/Canvas.h"

namespace marivelle::artc {

/// Lossy, but opaque stays opaque and clear stays clear. A large picture is a still animation: bands of
/// rows from the top down, each a frame as wide as the picture, so that each can be decoded on its own.
std::string encodeWebp(const Canvas& canvas);

}  // namespace marivelle::artc
