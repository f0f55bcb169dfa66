/*
 * Turns the text into keyframes in three passes. It is first sorted by frame into a map that also
 * gets entries for frame 1 and each label. The entries are then walked in order, each starting
 * from the drawn pose or the key before it, with its words applied on top. Last, idle keys are
 * dropped.
 */
#include "artc/Keys.h"

#include "artc/Text.h"

namespace marivelle::artc {
namespace {

struct WrittenKey {
    bool restarts = false;
    std::optional<std::string_view> values;
};

// Values build on the drawn pose, not on the key before, so they don't add up from key to key: if
// drawn.x is 100, "x=5" gives 105 on whichever key says it. Scales multiply, and alpha simply
// replaces.
void setValue(Pose& pose, const Pose& drawn, std::string_view name, double value) {
    if (!isOneOf(name, {"x", "y", "r", "s", "sx", "sy", "a"}))
        throw BadValue("unknown key value " + inQuotes(name));
    if (name == "x") pose.x = drawn.x + value;
    if (name == "y") pose.y = drawn.y + value;
    if (name == "r") pose.rotation = drawn.rotation + value;
    if (name == "s" || name == "sx") pose.scaleX = drawn.scaleX * value;
    if (name == "s" || name == "sy") pose.scaleY = drawn.scaleY * value;
    if (name == "a") pose.alpha = value;
}

void applyWord(Keyframe& key, std::string_view word, const Pose& drawn, const Timeline& own) {
    if (word.find('=') == word.npos) {
        const auto ease = easeNamed(word);
        if (!ease) throw BadValue("unknown easing " + inQuotes(word));
        key.ease = *ease;
    } else if (const auto [name, value] = splitPair(word, '='); name == "f") {
        key.childFrame = own.frame(value);
    } else {
        setValue(key.pose, drawn, name, parseNumber(value));
    }
}

std::map<int, WrittenKey> keysByFrame(std::string_view text, const Timeline& timeline) {
    std::map<int, WrittenKey> keys;
    // Even an empty text yields this key, so withoutIdle can rely on a first one.
    keys[1].restarts = true;
    for (const auto& [label, frame] : timeline.labels()) keys[frame].restarts = true;
    for (const auto piece : split(text, ";")) {
        const auto [frame, values] = splitPair(piece, ':');
        WrittenKey& key = keys[timeline.frame(frame)];
        // Compared after the lookup, so two names for one frame clash as well. A key written with
        // no values still counts, which is why `values` is optional.
        if (key.values) throw BadValue("two keys on frame " + inQuotes(frame));
        key.values = values;
    }
    return keys;
}

/// Most parts sit out most labels. A key is idle if it changes nothing and no movement starts from it.
std::vector<Keyframe> withoutIdle(const std::vector<Keyframe>& keys) {
    std::vector<Keyframe> kept{keys.front()};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // A key's ease belongs to the movement that arrives at it. With poses A, A, B and an eased
        // B, the second A must stay, or the movement would start from the first.
        const bool startsMove = i + 1 < keys.size() && keys[i + 1].ease != Ease::hold;
        if (startsMove || keys[i].childFrame != 0 || keys[i].pose != kept.back().pose)
            kept.push_back(keys[i]);
    }
    return kept;
}

}  // namespace

std::vector<Keyframe> parseKeys(std::string_view text, const Pose& drawn, const Timeline& above,
                                const Timeline& own) {
    std::vector<Keyframe> keys;
    for (const auto& [frame, written] : keysByFrame(text, above)) {
        Keyframe key =
            written.restarts ? Keyframe{frame, drawn, Ease::hold} : Keyframe{frame, keys.back().pose};
        for (const auto word : split(written.values.value_or(""))) applyWord(key, word, drawn, own);
        keys.push_back(key);
    }
    return withoutIdle(keys);
}

}  // namespace marivelle::artc
