#pragma once

#include <optional>
#include <vector>

#include "artc/Library.h"
#include "artc/PartList.h"

namespace marivelle::artc {

/// The inside of a clip in the making, in the clip's own coordinates.
struct Body {
    /// A <clipPath>, and where it has been moved to since.
    struct Mask {
        Mark clipPath;
        Matrix transform;
    };

    SymbolData symbol{
        .frames = 0, .labels{}, .scripts{}, .children{}, .box{}, .mask{}};  ///< Without children.
    std::vector<Part> parts;
    std::optional<Mask> mask;
    Zooms zooms;

    /// Moves and fades all that is in it. It keeps its timeline.
    void move(const Matrix& transform, double alpha, Library& library, Draft& draft);

    /// Whether it is one picture or text and no more, which can stand in for it.
    bool isSingleLeaf() const;

    /// Adds it to the draft, and gives a part that shows it.
    Part store(Library& library, Draft& draft) const;
};

}  // namespace marivelle::artc
