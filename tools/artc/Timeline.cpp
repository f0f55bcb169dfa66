/*
 * Reads the attributes that describe a timeline and then resolves frame references against it.
 * Labels come first and set the least length, an explicit length may extend it, and scripts are
 * read last because they name frames. The same lookup, frame, serves scripts, spans and callers,
 * so labels, offsets and range checks work alike everywhere.
 */
#include "artc/Timeline.h"

#include <charconv>

#include "artc/Text.h"

namespace marivelle::artc {
namespace {

int parseCount(std::string_view text) {
    constexpr int most = 100'000;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be digits, so "12x" and an empty text are refused. The upper limit also
    // keeps the sum of a frame and an offset far from overflowing.
    if (error != std::errc() || end != text.data() + text.size() || count < 0 || count > most) {
        throw BadValue(inQuotes(text) + " is neither a frame nor a label of this timeline");
    }
    return count;
}

}  // namespace

bool Timeline::isDeclaredBy(const Element& element) {
    return element.hasAny({"states", "frames", "labels", "stop", "goto", "cues"});
}

Timeline::Timeline(const Element& element) {
    // States and labels are read as one list, so counting runs on: states "a b" with labels "c"
    // puts c on frame 3.
    readLabels(std::string(element.get("states")) + " " + std::string(element.get("labels")));
    if (element.has("frames")) {
        const int length = parseCount(element.get("frames"));
        if (length < frames_)
            throw BadValue("this timeline needs at least " + std::to_string(frames_) + " frames");
        frames_ = length;
    }
    readScripts(element);
}

Timeline::Timeline(const SymbolData& symbol)
    : frames_(symbol.frames), labels_(symbol.labels), scripts_(symbol.scripts) {}

void Timeline::readLabels(std::string_view text) {
    int at = 0;
    for (const auto word : split(text)) {
        const auto colon = word.find(':');
        // A word without a number takes the frame after the previous word's: "open shut:5 idle"
        // gives 1, 5 and 6, and at least 6 frames.
        at = colon == word.npos ? at + 1 : parseCount(word.substr(colon + 1));
        if (at < 1) throw BadValue("frames count from 1");
        // Names must differ, but two labels may share a frame.
        if (!labels_.emplace(word.substr(0, colon), at).second)
            throw BadValue("duplicate label " + inQuotes(word));
        frames_ = std::max(frames_, at);
    }
}

void Timeline::readScripts(const Element& element) {
    for (const auto state : split(element.get("states"))) scripts_[frame(state)].stop = true;
    // Only the whole value "all" has this meaning; within a longer list it is looked up like any
    // other word.
    if (element.get("stop") == "all") {
        for (int at = 1; at <= frames_; ++at) scripts_[at].stop = true;
    } else {
        for (const auto word : split(element.get("stop"))) scripts_[frame(word)].stop = true;
    }
    for (const auto word : split(element.get("cues"))) {
        const auto [at, cue] = splitPair(word, ':');
        scripts_[frame(at)].cues.emplace_back(cue);
    }
    for (const auto word : split(element.get("goto"))) {
        const auto [from, to] = splitPair(word, ':');
        // A frame has one jump, so a later entry for the same frame replaces the earlier one,
        // while cues add up.
        scripts_[frame(from)].jump = frame(to);
    }
}

int Timeline::frame(std::string_view text) const {
    // A label may hold a plus sign of its own, as a mixture's "red+purple" does.
    if (const auto whole = labels_.find(text); whole != labels_.end()) return whole->second;
    const auto plus = text.find('+');
    const auto start = text.substr(0, plus);
    const auto label = labels_.find(start);
    // With happy on frame 10, "happy+8" is 18; a number may carry an offset too, so "3+2" is 5.
    // The range check comes after the addition.
    const int at = (label != labels_.end() ? label->second : parseCount(start)) +
                   (plus == text.npos ? 0 : parseCount(text.substr(plus + 1)));
    if (at < 1 || at > frames_) {
        throw BadValue("frame " + inQuotes(text) + " is outside this timeline of " + std::to_string(frames_));
    }
    return at;
}

FrameSpan Timeline::span(std::string_view text) const {
    const int first = frame(text);
    if (!labels_.contains(text)) return {first, first};
    // The labels are ordered by name, not by frame, so all are searched for the nearest later one.
    // With open on 1, shut on 5 and 8 frames, "open" is 1 to 4 and "shut" 5 to 8. Labels on the
    // same frame do not cut each other short.
    int last = frames_;
    for (const auto& [label, at] : labels_) {
        if (at > first) last = std::min(last, at - 1);
    }
    return {first, last};
}

std::vector<FrameSpan> Timeline::spans(std::string_view text) const {
    std::vector<FrameSpan> written;
    for (const auto word : split(text)) {
        // A label that holds a hyphen of its own is taken whole. In a range the end covers all of
        // its label, so "4-shut" runs to the last frame of shut.
        const auto dash = labels_.contains(word) ? word.npos : word.find('-');
        written.push_back(dash == word.npos
                              ? span(word)
                              : FrameSpan{frame(word.substr(0, dash)), span(word.substr(dash + 1)).last});
        if (written.back().last < written.back().first) throw BadValue(inQuotes(word) + " runs backwards");
    }
    if (written.empty()) throw BadValue("\"on\" names no frame");
    std::ranges::sort(written, {}, &FrameSpan::first);
    std::vector<FrameSpan> merged{written.front()};
    for (const FrameSpan next : written) {
        // Spans that overlap or follow on directly are joined: 1-3 and 4-6 become 1-6, while 1-3
        // and 5-6 stay apart. This needs the sorting above. The maximum below keeps a span such as
        // 2-3 inside 1-9 from shortening it.
        if (next.first > merged.back().last + 1) merged.push_back(next);
        merged.back().last = std::max(merged.back().last, next.last);
    }
    return merged;
}

void Timeline::writeTo(SymbolData& symbol) const {
    symbol.frames = frames_;
    symbol.labels = labels_;
    symbol.scripts = scripts_;
}

}  // namespace marivelle::artc
