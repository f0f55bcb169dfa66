#pragma once

#include <span>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Viewport.h"

namespace marivelle {

/// The whole pixels of the display that each command can change, with what encloses it: a command in a
/// layer reaches no further than the layer. Empty for one that changes nothing.
std::vector<Rect> reachOf(std::span<const DrawCommand> commands, const Viewport& viewport);

/// Boxes of whole pixels, a few and mostly apart, outside which the pictures of the two lists are the same.
/// Both begin on the same ground: the same background, or each with a picture that hides all below it.
std::vector<Rect> damageBetween(std::span<const DrawCommand> before, std::span<const DrawCommand> now,
                                const Viewport& viewport);

/// Where each command can still be seen in the boxes: parts of them, apart, within its reach, and none
/// where it is hidden. `hides` holds, for each command, boxes of whole pixels that it paints over whatever
/// lies below. A layer is seen or hidden as one, and what is drawn in it hides nothing outside.
std::vector<std::vector<Rect>> seenParts(std::span<const DrawCommand> commands, std::span<const Rect> reach,
                                         std::span<const std::vector<Rect>> hides,
                                         std::span<const Rect> boxes);

}  // namespace marivelle
