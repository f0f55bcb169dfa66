#pragma once

#include <string>

#include "artc/Canvas.h"

namespace marivelle::artc {

/// Lossy, but opaque stays opaque and clear stays clear.
std::string encodeWebp(const Canvas& canvas);

}  // namespace marivelle::artc
