#pragma once

#include <vector>

#include "artc/Draft.h"
#include "artc/Style.h"

namespace marivelle::artc {

/// A plain element waiting to be flattened.
struct Mark {
    Element element;
    Style style;  ///< Its own.
};

/// One child of a clip in the making.
struct Part {
    Placement placement;
    Zooms zooms;
    std::vector<Mark> marks;  ///< If any, they are its picture, which has no index yet.
};

/// The children of a clip in the making, back to front. Neighbouring plain elements that are on the same
/// frames share a picture.
class PartList final {
public:
    /// Adds a part that is on only those of its frames that are also among `frames` (empty for all).
    void add(Part part, const std::vector<FrameSpan>& frames);

    std::vector<Part> take() { return std::move(parts_); }

private:
    std::vector<Part> parts_;
};

}  // namespace marivelle::artc
