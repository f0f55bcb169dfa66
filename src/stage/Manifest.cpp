#include "stage/Manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <tuple>

namespace marivelle {
namespace {

// Records are stored as arrays of their fields, which keeps a manifest small and quick to parse. A change
// to any list below needs a new format number.
constexpr int format = 2;

// clang-format off
auto fields(Rect& v) { return std::tie(v.x, v.y, v.width, v.height); }
auto fields(PictureData& v) { return std::tie(v.area, v.box, v.shape, v.width, v.height, v.scales); }
auto fields(TextStyle& v) { return std::tie(v.box, v.typeface, v.size, v.colour, v.align, v.middle); }
auto fields(TextData& v) { return std::tie(v.style, v.text); }
auto fields(Pose& v) { return std::tie(v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha); }
auto fields(Keyframe& v) { return std::tie(v.frame, v.pose, v.ease, v.childFrame); }
auto fields(FrameSpan& v) { return std::tie(v.first, v.last); }
auto fields(Placement& v) { return std::tie(v.kind, v.index, v.name, v.pose, v.visible, v.input, v.startFrame, v.frames, v.keys); }
auto fields(FrameScript& v) { return std::tie(v.stop, v.cues, v.jump); }
auto fields(SymbolData& v) { return std::tie(v.frames, v.labels, v.scripts, v.children, v.input, v.box, v.mask); }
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
    static void to_json(json& out, T value) { out = marivelle::fields(value); }

    static void from_json(const json& in, T& value) {
        std::size_t next = 0;
        std::apply([&](auto&... field) { (in.at(next++).get_to(field), ...); }, marivelle::fields(value));
    }
};

// Edges are stored as the runs between them, which repeat from row to row and so compress well.
template <>
struct nlohmann::adl_serializer<marivelle::HitShape> {
    static void to_json(json& out, marivelle::HitShape shape) {
        std::adjacent_difference(shape.edges.begin(), shape.edges.end(), shape.edges.begin());
        out = std::tie(shape.columns, shape.rows, shape.edges);
    }

    static void from_json(const json& in, marivelle::HitShape& shape) {
        const auto runs = in.at(2).get<std::vector<unsigned>>();  // Unsigned, so that no sum overflows.
        shape = {in.at(0).get<int>(), in.at(1).get<int>(), std::vector<int>(runs.size())};
        std::partial_sum(runs.begin(), runs.end(), shape.edges.begin());
    }
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }

    static void from_json(const json& in, std::optional<T>& value) {
        if (!in.is_null()) value = in.get<T>();
    }
};

namespace marivelle {
namespace {

void require(bool sound) {
    if (!sound) throw LoadError("the manifest contradicts itself");
}

bool indexes(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

template <class Enum>
bool upTo(Enum value, Enum last) {
    return static_cast<unsigned>(value) <= static_cast<unsigned>(last);
}

void check(const PictureData& picture) {
    constexpr std::size_t longestSide = 16384;
    for (const int side : {picture.width, picture.height, picture.shape.columns, picture.shape.rows}) {
        require(indexes(side, longestSide));
    }
    require(picture.width == 0 || (picture.height > 0 && !picture.area.empty()));
}

void check(const Placement& child, const Manifest& manifest, std::size_t symbolsBelow) {
    require(upTo(child.kind, Placement::Kind::symbol));
    const std::array counts{manifest.pictures.size(), manifest.texts.size(), symbolsBelow};
    require(indexes(child.index, counts.at(static_cast<std::size_t>(child.kind))));
    require(std::ranges::is_sorted(child.keys, {}, &Keyframe::frame));
    for (const Keyframe& key : child.keys) require(key.frame >= 1 && upTo(key.ease, Ease::bounceOut));
}

void check(const SymbolData& symbol, const Manifest& manifest, std::size_t symbolsBelow) {
    require(symbol.frames >= 0);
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
    for (const auto& [name, index] : manifest.classes) require(indexes(index, manifest.symbols.size()));
}

}  // namespace

std::string writeManifest(const Manifest& manifest) {
    return nlohmann::json{{"format", format}, {"art", manifest}}.dump();
}

Manifest readManifest(std::string_view text) {
    try {
        const auto document = nlohmann::json::parse(text);
        if (document.at("format") != format) throw LoadError("the manifest has another format");
        auto manifest = document.at("art").get<Manifest>();
        check(manifest);
        return manifest;
    } catch (const nlohmann::json::exception& error) {
        throw LoadError(error.what());
    }
}

}  // namespace marivelle
