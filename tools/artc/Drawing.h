#pragma once

#include <string>

namespace marivelle::artc {

/// One picture before it is rendered: SVG that needs nothing outside itself.
struct Drawing {
    enum class Kind {
        paint,  ///< It is seen.
        mask,   ///< Its shapes, filled solid.
        zone,   ///< Only its shapes and their exact box.
        pad,    ///< Only its shapes.
    };

    Kind kind = Kind::paint;
    std::string svg;  ///< What goes between <svg> and </svg>.

    auto operator<=>(const Drawing&) const = default;
};

}  // namespace marivelle::artc
