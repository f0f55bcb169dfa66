#pragma once

#include <string_view>

// The attributes that the art may use. The renderer ignores any other, so a typing slip would go unseen.

namespace marivelle::artc {

/// One of those that docs/art.md adds to SVG.
bool isOurAttribute(std::string_view name);

bool isKnownAttribute(std::string_view name);

}  // namespace marivelle::artc
