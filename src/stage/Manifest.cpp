/*
 * Writes a manifest as compact JSON and reads it back. One list of fields for each record type
 * drives both directions: writing turns the list into an array, and reading walks the same list by
 * position. Reading first compares the format number, then converts each value strictly, and last
 * checks that indices, frames and sizes agree with each other. Failures of the JSON library while
 * reading come out as LoadError, like those found here.
 */
#include "stage/Manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <tuple>
#include <utility>

namespace marivelle {
namespace {

// Records are stored as arrays of their fields, which keeps a manifest small and quick to parse. A change
// to any list below needs a new format number.
constexpr int format = 4;

// clang-format off
auto fields(Rect& v) { return std::tie(v.x, v.y, v.width, v.height); }
auto fields(PictureData& v) { return std::tie(v.area, v.box, v.shape, v.width, v.height, v.scales); }
auto fields(TextStyle& v) { return std::tie(v.box, v.typeface, v.size, v.colour, v.align, v.middle); }
auto fields(TextData& v) { return std::tie(v.style, v.text); }
auto fields(Pose& v) { return std::tie(v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha); }
auto fields(Keyframe& v) { return std::tie(v.frame, v.pose, v.ease, v.childFrame); }
auto fields(FrameSpan& v) { return std::tie(v.first, v.last); }
// A field's place in the list is its place in the stored array; the names are not stored.
auto fields(Placement& v) { return std::tie(v.kind, v.index, v.name, v.pose, v.visible, v.input, v.between, v.shut, v.startFrame, v.frames, v.keys); }
auto fields(FrameScript& v) { return std::tie(v.stop, v.cues, v.jump); }
auto fields(SymbolData& v) { return std::tie(v.frames, v.labels, v.scripts, v.children, v.input, v.box, v.mask, v.fade); }
auto fields(Manifest& v) { return std::tie(v.pictures, v.texts, v.symbols, v.classes); }
// clang-format on

template <class T>
concept Record = requires(T& value) {
    fields(value);
};

}  // namespace
}  // namespace marivelle

template <marivelle::Record T>
struct nlohmann::adl_serializer<T> {
    // Takes a copy, because fields binds only to an object that can be changed.
    static void to_json(json& out, T value) { out = marivelle::fields(value); }
};

// Edges are stored as the runs between them, which repeat from row to row and so compress well.
template <>
struct nlohmann::adl_serializer<marivelle::HitShape> {
    static void to_json(json& out, marivelle::HitShape shape) {
        // The first edge stays as it is: 3, 5, 9 become 3, 2, 4. Edges must ascend, or a
        // difference would wrap round.
        std::adjacent_difference(shape.edges.begin(), shape.edges.end(), shape.edges.begin());
        out = std::tie(shape.columns, shape.rows, shape.edges);
    }
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    // Nothing is stored as null, which the matching read turns back into an empty optional.
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }
};

namespace marivelle {
namespace {

using Json = nlohmann::json;

// Reading is done here field by field, not by the library's conversions, which take a fraction or a number
// out of range into a whole-number field without a word, and leave what then happens undefined. Each overload
// is declared before any is defined, so that they can all reach each other.
void read(const Json& in, bool& value);
void read(const Json& in, double& value);
void read(const Json& in, std::string& value);
template <class T>
requires std::integral<T>
void read(const Json& in, T& value);
template <class T>
requires std::is_enum_v<T>
void read(const Json& in, T& value);
template <class T>
void read(const Json& in, std::vector<T>& values);
template <class T>
void read(const Json& in, std::map<std::string, T, std::less<>>& values);
template <class T>
void read(const Json& in, std::map<int, T>& values);
template <class T>
void read(const Json& in, std::optional<T>& value);
void read(const Json& in, HitShape& shape);
template <Record T>
void read(const Json& in, T& value);

void read(const Json& in, bool& value) {
    value = in.get<bool>();
}

void read(const Json& in, double& value) {
    // A whole number passes too, so a stored 1 can fill a double.
    if (!in.is_number()) throw LoadError("the manifest holds something else where a number belongs");
    value = in.get<double>();
}

void read(const Json& in, std::string& value) {
    value = in.get<std::string>();
}

template <class T>
requires std::integral<T>
void read(const Json& in, T& value) {
    const auto narrow = [&value](auto number) {
        // Compares by value whatever the signs: -1 is refused for an unsigned field, and 70000 for
        // a 16-bit one.
        if (!std::in_range<T>(number)) throw LoadError("the manifest holds a whole number out of range");
        value = static_cast<T>(number);
    };
    // Asked first, because is_number_integer is also true of unsigned numbers, and one above the
    // signed 64-bit range would not survive being fetched as signed.
    if (in.is_number_unsigned()) return narrow(in.get<std::uint64_t>());
    if (in.is_number_integer()) return narrow(in.get<std::int64_t>());
    // A number written with a fraction ends here, even 2.0.
    throw LoadError("the manifest holds something else where a whole number belongs");
}

// What is out of an enumeration's range is refused by the checks below.
template <class T>
requires std::is_enum_v<T>
void read(const Json& in, T& value) {
    // A negative number can get through here; upTo refuses it later, where it is applied.
    std::underlying_type_t<T> number{};
    read(in, number);
    value = static_cast<T>(number);
}

template <class T>
void read(const Json& in, std::vector<T>& values) {
    const auto& items = in.get_ref<const Json::array_t&>();
    values.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) read(items[i], values[i]);
}

template <class T>
void read(const Json& in, std::map<std::string, T, std::less<>>& values) {
    for (const auto& [key, item] : in.get_ref<const Json::object_t&>()) read(item, values[key]);
}

// Maps with other keys are written as lists of pairs.
template <class T>
void read(const Json& in, std::map<int, T>& values) {
    for (const Json& pair : in.get_ref<const Json::array_t&>()) {
        int key = 0;
        read(pair.at(0), key);
        // A key that occurs twice is read over the value it already has.
        read(pair.at(1), values[key]);
    }
}

template <class T>
void read(const Json& in, std::optional<T>& value) {
    if (in.is_null()) return value.reset();
    read(in, value.emplace());
}

void read(const Json& in, HitShape& shape) {
    std::vector<unsigned> runs;  // Unsigned, so that edges only ascend.
    read(in.at(0), shape.columns);
    read(in.at(1), shape.rows);
    read(in.at(2), runs);
    // Multiplied in 64 bits, so that two large sides cannot overflow before the limit is tested.
    const std::int64_t cells = std::int64_t{shape.columns} * shape.rows;
    if (cells > HitShape::mostCells) throw LoadError("the manifest holds a hit shape of too many cells");
    shape.edges.resize(runs.size());
    std::int64_t cell = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        cell += runs[i];
        // In a grid of 4 by 3, runs 3, 2, 4 give edges 3, 5, 9; a further run of 3 would reach 12,
        // one past the last cell, and is refused. A grid without cells can have no edges.
        if (cell >= cells) throw LoadError("the manifest holds a hit shape's edge outside its grid");
        // The cast keeps the value only as long as mostCells is at most 65536.
        shape.edges[i] = static_cast<std::uint16_t>(cell);
    }
}

template <Record T>
void read(const Json& in, T& value) {
    std::size_t next = 0;
    // The fold runs from left to right, so next keeps step with the fields. An array that is too
    // short throws from at; surplus items at its end are ignored.
    std::apply([&](auto&... field) { (read(in.at(next++), field), ...); }, fields(value));
}

void require(bool sound) {
    if (!sound) throw LoadError("the manifest contradicts itself");
}

bool indexes(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

template <class Enum>
bool upTo(Enum value, Enum last) {
    // As unsigned, a negative value becomes a huge one and fails the same comparison.
    return static_cast<unsigned>(value) <= static_cast<unsigned>(last);
}

void check(const PictureData& picture) {
    constexpr std::size_t longestSide = 16384;
    for (const int side : {picture.width, picture.height, picture.shape.columns, picture.shape.rows}) {
        // Lets through 0 to 16383, as the limit itself is not an index below it.
        require(indexes(side, longestSide));
    }
    // With a width of 0 the height and area are not looked at further.
    require(picture.width == 0 || (picture.height > 0 && !picture.area.empty()));
}

void check(const Placement& child, const Manifest& manifest, std::size_t symbolsBelow) {
    // Comes before counts.at, which would throw std::out_of_range for a bad kind, and readManifest
    // does not turn that into LoadError.
    require(upTo(child.kind, Placement::Kind::symbol));
    // In the order of Placement::Kind. For the symbol at index 2, symbolsBelow is 2, so it may
    // place symbols 0 and 1 only.
    const std::array counts{manifest.pictures.size(), manifest.texts.size(), symbolsBelow};
    require(indexes(child.index, counts.at(static_cast<std::size_t>(child.kind))));
    // Two keys on the same frame still count as sorted.
    require(std::ranges::is_sorted(child.keys, {}, &Keyframe::frame));
    for (const Keyframe& key : child.keys) require(key.frame >= 1 && upTo(key.ease, Ease::bounceOut));
}

void check(const SymbolData& symbol, const Manifest& manifest, std::size_t symbolsBelow) {
    // No frames is allowed: Clip::followsParent looks for just that. Such a symbol can have no
    // labels, and its scripts no jump but 0.
    require(symbol.frames >= 0 && symbol.fade >= 0);
    require(!symbol.mask || indexes(*symbol.mask, manifest.pictures.size()));
    for (const auto& [label, frame] : symbol.labels) require(frame >= 1 && frame <= symbol.frames);
    for (const auto& [frame, script] : symbol.scripts)
        require(script.jump >= 0 && script.jump <= symbol.frames);
    for (const Placement& child : symbol.children) check(child, manifest, symbolsBelow);
}

void check(const Manifest& manifest) {
    for (const PictureData& picture : manifest.pictures) check(picture);
    for (const TextData& text : manifest.texts) {
        require(upTo(text.style.typeface, Typeface::plain) && upTo(text.style.align, Align::right));
    }
    // A symbol holds only symbols listed before it, so none can hold itself.
    for (std::size_t i = 0; i < manifest.symbols.size(); ++i) check(manifest.symbols[i], manifest, i);
    // Library::addClasses relies on this when it takes the address of the symbol.
    for (const auto& [name, index] : manifest.classes) require(indexes(index, manifest.symbols.size()));
}

}  // namespace

// Does not check the manifest, so one that contradicts itself is refused only when read. Text must
// be valid UTF-8, or dump throws the library's own exception.
std::string writeManifest(const Manifest& manifest) {
    return nlohmann::json{{"format", format}, {"art", manifest}}.dump();
}

Manifest readManifest(std::string_view text) {
    try {
        const auto document = nlohmann::json::parse(text);
        // Tested before the art is read, since positions in the arrays mean something only under
        // the format that wrote them.
        if (document.at("format") != format) throw LoadError("the manifest has another format");
        Manifest manifest;
        read(document.at("art"), manifest);
        check(manifest);
        return manifest;
    } catch (const nlohmann::json::exception& error) {
        throw LoadError(error.what());
    }
}

}  // namespace marivelle
