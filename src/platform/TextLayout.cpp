#include "platform/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace marivelle {
namespace {

// As shares of the size. The typefaces' own figures leave room for accents that the game never uses.
constexpr double lineHeight = 1.2;
constexpr double baselineDepth = 0.93;

constexpr double shrinkStep = 0.96;
constexpr double smallestSize = 4;
/// How many steps smaller than the fullest lines' size a text may be set so that its breaks read well: to
/// no less than 85% of it.
constexpr int easingSteps = 4;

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

bool isArticle(std::string_view word) {
    constexpr std::array articles{"a", "an", "the"};
    return std::ranges::any_of(articles, [&](const char* article) { return sameLetters(word, article); });
}

/// Words that belong with the word after them, so that a line ending on one leaves a reader hanging.
bool leadsOn(std::string_view word) {
    constexpr std::array possessives{"my", "your", "his", "her", "its", "our", "their"};
    return word == "I" || isArticle(word) ||
           std::ranges::any_of(possessives, [&](const char* owner) { return sameLetters(word, owner); });
}

/// A short word with no stop or comma after it, such as "to", "is" or "in", which mostly reads on into the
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
    int stumbles = 0;       ///< Lines that end on an article, a possessive, a lone "I", an article and one
                            ///< more word or a sentence's first word, and lines that carry on a sentence from
                            ///< the line above with only one word or with its last word first.
    int slightEnds = 0;     ///< Lines that end on a slight word.
    std::size_t moved = 0;  ///< Words sent down from the fullest lines, which read best when nothing else is
                            ///< wrong.

    auto operator<=>(const Unease&) const = default;
};

struct Wrapped {
    std::vector<Run> lines;
    int stumbles = 0;
};

enum class Breaks {
    fullest,  ///< Each line as full as it can be.
    easiest,  ///< Those that read most easily in as many lines.
    roomier,  ///< Those, or in one line more if that is what it takes for none of them to stumble.
};

/// The lines of one paragraph: of all the breaks that take no more lines than the fullest lines do (or, if
/// asked, one more), those that read most easily.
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

    Wrapped lines(Breaks breaks) const {
        if (words_.empty()) return {{{start_, 0, 0}}};
        const std::vector<std::size_t> full = fullest();
        Eased ends{full, {}};
        if (breaks != Breaks::fullest) ends = easiest(full, full.size());
        if (breaks == Breaks::roomier && ends.unease.stumbles > 0 && full.size() < words_.size()) {
            if (Eased more = easiest(full, full.size() + 1); more.unease.stumbles == 0) {
                ends = std::move(more);
            }
        }
        Wrapped wrapped{{}, ends.unease.stumbles};
        for (std::size_t line = 0, from = 0; line < ends.ends.size(); from = ends.ends[line++]) {
            const std::size_t first = from == 0 ? start_ : words_[from].first;
            wrapped.lines.push_back(
                {first, words_[ends.ends[line] - 1].end - first, widthOf(from, ends.ends[line])});
        }
        return wrapped;
    }

private:
    struct Word {
        std::size_t first;
        std::size_t end;
    };

    struct Eased {
        std::vector<std::size_t> ends;  ///< The index past the last word of each line.
        Unease unease;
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
        // Such as "be?" after "Who can it", or "essays!" after "No more".
        const bool cut =
            from > 0 && !endsASentence(word(from - 1)) && (end - from == 1 || endsASentence(word(from)));
        Unease unease{.stumbles = cut ? 1 : 0};
        if (end == words_.size()) return unease;
        // Such as "a good" before "face treatment": the article's noun is still to come. A line of no more
        // than the two, such as "A cat", has nowhere better to break.
        const bool nounToCome = end - from >= 3 && isArticle(word(end - 2)) &&
                                std::isalpha(static_cast<unsigned char>(word(end - 1).back())) != 0;
        if (leadsOn(word(end - 1)) || nounToCome || opensASentence(end - 1)) {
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

    /// `count` lines, no fewer than the fullest take and no more than there are words, with the least
    /// unease. No line can end later than the same line of the fullest, so the words that a break moves are
    /// counted against those.
    Eased easiest(const std::vector<std::size_t>& fullest, std::size_t count) const {
        struct Way {
            bool found = false;
            Unease unease;
            std::size_t from = 0;  ///< Where its last line starts.
        };
        // best[line][end]: the easiest way to set the words before `end` on the lines up to `line`.
        std::vector<std::vector<Way>> best(count, std::vector<Way>(words_.size() + 1));
        for (std::size_t line = 0; line < count; ++line) {
            const bool last = line + 1 == count;
            const std::size_t reach = line < fullest.size() ? fullest[line] : words_.size();
            for (std::size_t from = 0; from < words_.size(); ++from) {
                if (line == 0 ? from != 0 : !best[line - 1][from].found) continue;
                const Unease before = line == 0 ? Unease{} : best[line - 1][from].unease;
                for (std::size_t end = from + 1; end <= reach && fit(from, end); ++end) {
                    if (last != (end == words_.size())) continue;
                    const Unease here = uneaseOf(from, end);
                    const Unease unease{before.stumbles + here.stumbles, before.slightEnds + here.slightEnds,
                                        before.moved + reach - end};
                    Way& way = best[line][end];
                    if (!way.found || unease < way.unease) way = {true, unease, from};
                }
            }
        }
        Eased eased{std::vector<std::size_t>(count), best[count - 1][words_.size()].unease};
        for (std::size_t line = count, end = words_.size(); line-- > 0; end = best[line][end].from) {
            eased.ends[line] = end;
        }
        return eased;
    }

    std::string_view text_;
    std::size_t start_;
    double width_;
    const MeasureText& measure_;
    std::vector<Word> words_;
};

/// Paragraph by paragraph, as `Paragraph::lines`.
Wrapped wrap(std::string_view text, double width, Breaks breaks, const MeasureText& measure) {
    Wrapped wrapped;
    for (std::size_t first = 0; first < text.size();) {
        const Wrapped paragraph = Paragraph(text, first, width, measure).lines(breaks);
        wrapped.lines.insert(wrapped.lines.end(), paragraph.lines.begin(), paragraph.lines.end());
        wrapped.stumbles += paragraph.stumbles;
        first = text.find_first_not_of(' ', wrapped.lines.back().first + wrapped.lines.back().length);
        if (first < text.size() && text[first] == '\n') ++first;
    }
    return wrapped;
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
    std::vector<Run> runs = wrap(text, box.width / size, Breaks::fullest, measure).lines;
    while (!fits(runs, size, box) && size > smallestSize) {
        size *= shrinkStep;
        runs = wrap(text, box.width / size, Breaks::fullest, measure).lines;
    }
    // The size is that of the fullest lines; easing the breaks at it takes no more lines, and none wider.
    const Wrapped eased = wrap(text, box.width / size, Breaks::easiest, measure);
    if (fits(eased.lines, size, box)) {
        runs = eased.lines;
        // Breaks that still stumble take one line more where the box has room for it, or else a size a little
        // smaller, the first at which none of them stumbles.
        for (int step = 0; eased.stumbles > 0 && step <= easingSteps; ++step) {
            const double smaller = size * std::pow(shrinkStep, step);
            if (Wrapped roomier = wrap(text, box.width / smaller, Breaks::roomier, measure);
                roomier.stumbles == 0 && fits(roomier.lines, smaller, box)) {
                runs = std::move(roomier.lines);
                size = smaller;
                break;
            }
        }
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
