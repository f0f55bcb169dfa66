#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "stage/Manifest.h"

// Between SVG's transforms and the stage's poses. Mistakes throw BadValue.

namespace marivelle::artc {

Matrix parseTransform(std::string_view text);
std::string formatTransform(const Matrix& matrix);

constexpr Matrix translation(Point offset) {
    return {1, 0, 0, 1, offset.x, offset.y};
}

/// A mirror becomes a negative scaleX. A skew is a mistake.
Pose poseOf(const Matrix& matrix, double alpha);

}  // namespace marivelle::artc
