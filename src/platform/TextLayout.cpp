#include "platform/TextLayout.h"

#include <algorithm>

namespace marivelle {
namespace {

// As shares of the size. The typefaces' own figures leave room for accents that the game never uses.
constexpr double lineHeight = 1.2;
constexpr double baselineDepth = 0.93;

constexpr double shrinkStep = 0.96;
constexpr double smallestSize = 4;

struct Run {
    std::size_t first;
    std::size_t length;
    double width;  ///< At size 1.
};

/// The words from `first` on that fit the width, and at least one.
Run takeLine(std::string_view text, std::size_t first, double width, const MeasureText& measure) {
    Run line{first, 0, 0};
    for (std::size_t next = first; next < text.size() && text[next] != '\n';) {
        const std::size_t word = text.find_first_not_of(' ', next);
        if (word == std::string_view::npos || text[word] == '\n') break;
        next = std::min(text.find_first_of(" \n", word), text.size());
        const Run longer{first, next - first, measure(text.substr(first, next - first))};
        if (longer.width > width && line.length > 0) break;
        line = longer;
    }
    return line;
}

std::vector<Run> wrap(std::string_view text, double width, const MeasureText& measure) {
    std::vector<Run> lines;
    for (std::size_t first = 0; first < text.size();) {
        lines.push_back(takeLine(text, first, width, measure));
        first = text.find_first_not_of(' ', first + lines.back().length);
        if (first < text.size() && text[first] == '\n') ++first;
    }
    return lines;
}

double heightOf(const std::vector<Run>& lines, double size) {
    return static_cast<double>(lines.size()) * lineHeight * size;
}

bool fits(const std::vector<Run>& lines, double size, const Rect& box) {
    return heightOf(lines, size) <= box.height &&
           std::ranges::all_of(lines, [&](const Run& line) { return line.width * size <= box.width; });
}

double shareOnTheLeft(Align align) {
    if (align == Align::centre) return 0.5;
    return align == Align::right ? 1 : 0;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const MeasureText& measure) {
    const Rect box = style.frame.empty() ? style.box : style.box.intersected(style.frame);
    double size = style.size;
    std::vector<Run> runs = wrap(text, box.width / size, measure);
    while (!fits(runs, size, box) && size > smallestSize) {
        size *= shrinkStep;
        runs = wrap(text, box.width / size, measure);
    }

    TextLayout layout{size, {}};
    double top = box.y + (style.middle ? (box.height - heightOf(runs, size)) / 2 : 0);
    for (const Run& run : runs) {
        const double left = box.x + (box.width - run.width * size) * shareOnTheLeft(style.align);
        layout.lines.push_back({run.first, run.length, {left, top + baselineDepth * size}});
        top += lineHeight * size;
    }
    return layout;
}

}  // namespace marivelle
