#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"

namespace marivelle {

/// Where the lines of a text lie in its box. It is in the box's units, so every display wraps alike.
struct TextLayout {
    struct Line {
        std::size_t first = 0;  ///< A byte of the text.
        std::size_t length = 0;
        Point baseline;  ///< Its left end.
    };

    double size = 0;  ///< The style's, or less if that would not fit.
    std::vector<Line> lines;
};

/// The width of one line of text at size 1.
using MeasureText = std::function<double(std::string_view)>;

TextLayout layOutText(std::string_view text, const TextStyle& style, const MeasureText& measure);

}  // namespace marivelle
