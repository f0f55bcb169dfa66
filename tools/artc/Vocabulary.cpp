/*
 * Tells whether an attribute's name is allowed by searching strings of words, one for the format's
 * own and one for SVG's. isOurAttribute looks in the first alone, isKnownAttribute in both.
 */
#include "artc/Vocabulary.h"

#include <string>

namespace marivelle::artc {
namespace {

// Each word needs a space on both sides, also at the ends and where two literals meet. Without the
// one before symbol the list would hold "intosymbol", and neither word would be found.
constexpr std::string_view ours =
    " name hidden input zone pad box zoom pivot states frames labels stop goto cues on at keys slot into"
    " symbol middle fade between shut ";

/// Without those of filter primitives, which are not checked.
constexpr std::string_view standard =
    " id class style href transform x y width height cx cy r rx ry x1 y1 x2 y2 fx fy fr dx dy d points rotate"
    " pathLength textLength lengthAdjust viewBox preserveAspectRatio overflow display visibility opacity "
    "color"
    " fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin"
    " stroke-miterlimit stroke-dasharray stroke-dashoffset paint-order vector-effect shape-rendering"
    " clip-path clip-rule mask filter mix-blend-mode isolation color-interpolation-filters"
    " font-family font-size font-weight font-style font-variant font-stretch text-anchor text-decoration"
    " text-rendering letter-spacing word-spacing baseline-shift dominant-baseline"
    " offset stop-color stop-opacity spreadMethod gradientUnits gradientTransform patternUnits"
    " patternContentUnits patternTransform clipPathUnits maskUnits maskContentUnits filterUnits "
    "primitiveUnits"
    " marker-start marker-mid marker-end markerUnits markerWidth markerHeight refX refY orient"
    " xmlns version type ";

// The added spaces make only whole words match: "stroke-wid" is not found in "stroke-width". Case
// counts too.
bool lists(std::string_view words, std::string_view name) {
    return words.find(" " + std::string(name) + " ") != words.npos;
}

}  // namespace

bool isOurAttribute(std::string_view name) {
    return lists(ours, name);
}

bool isKnownAttribute(std::string_view name) {
    // Any name with a colon passes, such as "xml:space", whatever stands on either side of it.
    const bool fromAnEditor = name.find(':') != name.npos || name.starts_with("data-");
    return lists(ours, name) || lists(standard, name) || fromAnEditor;
}

}  // namespace marivelle::artc
