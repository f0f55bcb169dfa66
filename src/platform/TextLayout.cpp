#include "platform/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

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

bool endsASentence(std::string_view word) {
    return std::string_view(".!?").find(word.back()) != std::string_view::npos;
}

bool sameLetters(std::string_view word, std::string_view lower) {
    return std::ranges::equal(
        word, lower, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// Words that belong with the word after them, so that a line ending on one leaves a reader hanging.
bool leadsOn(std::string_view word) {
    constexpr std::array articles{"a", "an", "the"};
    return word == "I" ||
           std::ranges::any_of(articles, [&](const char* article) { return sameLetters(word, article); });
}

/// A short word with no stop or comma after it, such as "my", "to" or "is", which mostly reads on into the
/// next; not one that mostly closes what it says, such as "go" or "me".
bool isSlight(std::string_view word) {
    constexpr std::array closing{"go", "do", "up", "me", "us"};
    return word.size() <= 2 &&
           std::ranges::all_of(
               word, [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }) &&
           std::ranges::none_of(closing, [&](const char* closer) { return sameLetters(word, closer); });
}

/// How badly a paragraph's breaks read, worst first, so that the least of them is the easiest to read.
struct Unease {
    int stumbles = 0;    ///< Lines that end on an article, a lone "I" or a sentence's first word, and lines
                         ///< of one word that is not a sentence of its own, past the first.
    int slightEnds = 0;  ///< Lines that end on a slight word.
    std::size_t moved = 0;  ///< Words sent down from the fullest lines, which read best when nothing else is
                            ///< wrong.

    auto operator<=>(const Unease&) const = default;
};

/// The lines of one paragraph: of all the breaks that take no more lines than the fullest lines do, those
/// that read most easily.
class Paragraph {
public:
    Paragraph(std::string_view text, std::size_t first, double width, const MeasureText& measure)
        : text_(text), start_(first), width_(width), measure_(measure) {
        for (std::size_t next = first; next < text.size() && text[next] != '\n';) {
            const std::size_t word = text.find_first_not_of(' ', next);
            if (word == std::string_view::npos || text[word] == '\n') break;
            next = std::min(text.find_first_of(" \n", word), text.size());
            words_.push_back({word, next});
        }
    }

    std::vector<Run> lines(bool eased) const {
        if (words_.empty()) return {{start_, 0, 0}};
        std::vector<std::size_t> ends = fullest();
        if (eased) ends = easiest(ends);
        std::vector<Run> runs;
        for (std::size_t line = 0, from = 0; line < ends.size(); from = ends[line++]) {
            const std::size_t first = from == 0 ? start_ : words_[from].first;
            runs.push_back({first, words_[ends[line] - 1].end - first, widthOf(from, ends[line])});
        }
        return runs;
    }

private:
    struct Word {
        std::size_t first;
        std::size_t end;
    };

    std::string_view word(std::size_t index) const {
        return text_.substr(words_[index].first, words_[index].end - words_[index].first);
    }

    /// Of the words from `from` up to `to`, at size 1.
    double widthOf(std::size_t from, std::size_t to) const {
        const std::size_t first = from == 0 ? start_ : words_[from].first;
        return measure_(text_.substr(first, words_[to - 1].end - first));
    }

    /// A word alone always takes a line, however wide.
    bool fit(std::size_t from, std::size_t to) const { return to - from == 1 || widthOf(from, to) <= width_; }

    /// The first word of a sentence, such as "The", "Which" or "Now" after a stop, unless a stop or comma of
    /// its own closes it.
    bool opensASentence(std::size_t index) const {
        const bool closed = std::isalpha(static_cast<unsigned char>(word(index).back())) == 0;
        return !closed && (index == 0 || endsASentence(word(index - 1)));
    }

    /// Of a line that ends before the word `end`, with the words from `from`.
    Unease uneaseOf(std::size_t from, std::size_t end) const {
        const bool lone = end - from == 1 && from > 0 && !endsASentence(word(from - 1));
        Unease unease{.stumbles = lone ? 1 : 0};
        if (end == words_.size()) return unease;
        if (leadsOn(word(end - 1)) || opensASentence(end - 1)) {
            ++unease.stumbles;
        } else if (isSlight(word(end - 1))) {
            ++unease.slightEnds;
        }
        return unease;
    }

    /// The index past the last word of each line, each line as full as it can be.
    std::vector<std::size_t> fullest() const {
        std::vector<std::size_t> ends;
        for (std::size_t from = 0; from < words_.size(); from = ends.back()) {
            std::size_t end = from + 1;
            while (end < words_.size() && fit(from, end + 1)) ++end;
            ends.push_back(end);
        }
        return ends;
    }

    /// As many lines as `fullest`, with the least unease. No line can end later than the same line of the
    /// fullest, so the words that a break moves are counted against those.
    std::vector<std::size_t> easiest(const std::vector<std::size_t>& fullest) const {
        struct Way {
            bool found = false;
            Unease unease;
            std::size_t from = 0;  ///< Where its last line starts.
        };
        // best[line][end]: the easiest way to set the words before `end` on the lines up to `line`.
        std::vector<std::vector<Way>> best(fullest.size(), std::vector<Way>(words_.size() + 1));
        for (std::size_t line = 0; line < fullest.size(); ++line) {
            const bool last = line + 1 == fullest.size();
            for (std::size_t from = 0; from < words_.size(); ++from) {
                if (line == 0 ? from != 0 : !best[line - 1][from].found) continue;
                const Unease before = line == 0 ? Unease{} : best[line - 1][from].unease;
                for (std::size_t end = from + 1; end <= fullest[line] && fit(from, end); ++end) {
                    if (last != (end == words_.size())) continue;
                    const Unease here = uneaseOf(from, end);
                    const Unease unease{before.stumbles + here.stumbles, before.slightEnds + here.slightEnds,
                                        before.moved + fullest[line] - end};
                    Way& way = best[line][end];
                    if (!way.found || unease < way.unease) way = {true, unease, from};
                }
            }
        }
        std::vector<std::size_t> ends(fullest.size());
        for (std::size_t line = fullest.size(), end = words_.size(); line-- > 0; end = best[line][end].from) {
            ends[line] = end;
        }
        return ends;
    }

    std::string_view text_;
    std::size_t start_;
    double width_;
    const MeasureText& measure_;
    std::vector<Word> words_;
};

/// Each line as full as it can be, or, `eased`, with the breaks that read most easily in as many lines.
std::vector<Run> wrap(std::string_view text, double width, bool eased, const MeasureText& measure) {
    std::vector<Run> lines;
    for (std::size_t first = 0; first < text.size();) {
        const std::vector<Run> paragraph = Paragraph(text, first, width, measure).lines(eased);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        first = text.find_first_not_of(' ', lines.back().first + lines.back().length);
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
    std::vector<Run> runs = wrap(text, box.width / size, false, measure);
    while (!fits(runs, size, box) && size > smallestSize) {
        size *= shrinkStep;
        runs = wrap(text, box.width / size, false, measure);
    }
    // The size is that of the fullest lines; easing the breaks at it takes no more lines, and none wider.
    if (std::vector<Run> eased = wrap(text, box.width / size, true, measure); fits(eased, size, box)) {
        runs = std::move(eased);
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
