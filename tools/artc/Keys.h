#pragma once

#include <string_view>
#include <vector>

#include "artc/Timeline.h"
#include "stage/Manifest.h"

namespace marivelle::artc {

/// Reads a `keys` attribute into absolute poses, with a hold key wherever a label starts again from the
/// `drawn` pose. Frames are those of `above`, and `f=` names one of `own`. Throws BadValue.
std::vector<Keyframe> parseKeys(std::string_view text, const Pose& drawn, const Timeline& above,
                                const Timeline& own);

}  // namespace marivelle::artc
