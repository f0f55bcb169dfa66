#pragma once

#include <string>
#include <vector>

#include "artc/Drawing.h"
#include "stage/Manifest.h"

namespace marivelle::artc {

/// A rendered Drawing.
struct Picture {
    PictureData data;
    std::string webp;  ///< Empty if it has no pixels.
};

/// Renders a drawing sharply enough for those magnifications (ascending, at least one). Throws BadValue.
Picture renderPicture(const Drawing& drawing, const std::vector<double>& scales);

}  // namespace marivelle::artc
