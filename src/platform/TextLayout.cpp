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

/// The lines of the paragraph from `first` on, at most `width` wide where its words allow; `first` ends past
/// it.
std::vector<Run> wrapParagraph(std::string_view text, std::size_t& first, double width,
                               const MeasureText& measure) {
    std::vector<Run> lines;
    do {
        lines.push_back(takeLine(text, first, width, measure));
        first = text.find_first_not_of(' ', first + lines.back().length);
    } while (first < text.size() && text[first] != '\n');
    if (first < text.size()) ++first;
    return lines;
}

bool endsASentence(std::string_view text, const Run& line) {
    return line.length > 0 &&
           std::string_view(".!?").find(text[line.first + line.length - 1]) != std::string_view::npos;
}

/// Greedy wrapping leaves a short last line, often one word alone. The narrowest width that still takes no
/// more lines than the full one spreads the words evenly over them, and it cannot need more room than the
/// full width. Lines that each end a sentence already read best as they are.
std::vector<Run> balance(std::vector<Run> lines, std::string_view text, std::size_t first, double width,
                         const MeasureText& measure) {
    if (std::all_of(lines.begin(), lines.end() - 1,
                    [&](const Run& line) { return endsASentence(text, line); })) {
        return lines;
    }
    double narrow = 0;
    for (int step = 0; step < 16 && lines.size() > 1; ++step) {
        const double tried = (narrow + width) / 2;
        std::size_t next = first;
        std::vector<Run> tighter = wrapParagraph(text, next, tried, measure);
        if (tighter.size() > lines.size()) {
            narrow = tried;
        } else {
            width = tried;
            lines = std::move(tighter);
        }
    }
    return lines;
}

std::vector<Run> wrap(std::string_view text, double width, bool balanced, const MeasureText& measure) {
    std::vector<Run> lines;
    for (std::size_t first = 0; first < text.size();) {
        const std::size_t start = first;
        std::vector<Run> paragraph = wrapParagraph(text, first, width, measure);
        if (balanced) paragraph = balance(std::move(paragraph), text, start, width, measure);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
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
    std::vector<Run> runs = wrap(text, box.width / size, false, measure);
    while (!fits(runs, size, box) && size > smallestSize) {
        size *= shrinkStep;
        runs = wrap(text, box.width / size, false, measure);
    }
    // Centred lines show their lengths on both sides, so they are set evenly once the size is settled.
    if (style.align == Align::centre) runs = wrap(text, box.width / size, true, measure);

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
