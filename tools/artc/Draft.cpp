/*
 * Collects a package, storing equal drawings, texts and symbols once, and works out the
 * magnifications at which each picture is seen. drawings_ and childZooms_ grow in step with the
 * manifest's pictures and symbols, so one index serves both. Children have to be added before the
 * symbol that holds them, which lets pictureScales finish in one pass.
 */
#include "artc/Draft.h"

#include <algorithm>
#include <cmath>

namespace marivelle::artc {
namespace {

using Scales = std::set<double>;

// Poses and names are left out, so addSymbol still compares in full. With 1 frame and children 2
// and 3 this gives (1 * 8191 + 2) * 8191 + 3 = 67108866.
std::size_t roughHash(const SymbolData& symbol) {
    std::size_t hash = symbol.frames;
    for (const Placement& child : symbol.children) hash = hash * 8191 + child.index;
    return hash;
}

double scaleOf(const Pose& pose) {
    return std::max(std::abs(pose.scaleX), std::abs(pose.scaleY));
}

/// A pulse, or a burst that has faded by the time it is large, is not worth more pixels.
Scales scalesOf(const Placement& child, const Zooms& zooms) {
    constexpr double pulse = 1.2;
    const double drawn = scaleOf(child.pose);
    double largest = 0;
    // For a child drawn at 1, a key at 1.1 adds nothing and a key at 2 gives {1, 2}. Keys without
    // alpha do not count.
    for (const Keyframe& key : child.keys) {
        if (key.pose.alpha > 0) largest = std::max(largest, scaleOf(key.pose));
    }
    Scales scales{drawn > 0 ? drawn : 1};
    if (largest > drawn * pulse) scales.insert(largest);
    for (const double zoom : zooms) scales.insert(zoom * (drawn > 0 ? drawn : 1));
    return scales;
}

/// Keeps the largest of each cluster whose members lie within `ratio` of it.
Scales merged(const Scales& scales, double ratio) {
    Scales kept;
    // Goes from the largest down, so the first in `kept` is the smallest so far. With a ratio of
    // 1.3, {1, 1.2, 2} keeps 2, then 1.2 as 1.56 < 2, and drops 1 as 1.3 is not below 1.2.
    for (const double scale : std::vector(scales.rbegin(), scales.rend())) {
        if (kept.empty() || scale * ratio < *kept.begin()) kept.insert(scale);
    }
    return kept;
}

/// Rounding lets a picture that is nudged a little keep its place in the cache.
std::vector<double> finalScales(const Scales& scales) {
    Scales rounded;
    // Rounds up to steps of 0.05, at least one: 1.01 becomes 1.05, but 1.0004 stays 1, as the 0.01
    // forgives tiny excess.
    for (const double scale : scales) rounded.insert(std::max(1.0, std::ceil(scale * 20 - 0.01)) / 20);
    const Scales kept = merged(rounded, 1.3);
    return {kept.begin(), kept.end()};
}

}  // namespace

int Draft::addDrawing(Drawing drawing, const Element& origin) {
    // A map's nodes stay where they are, so drawings_ can point at the key while more are added.
    const auto [entry, isNew] =
        drawingIndices_.try_emplace(std::move(drawing), static_cast<int>(drawings_.size()));
    if (isNew) {
        drawings_.emplace_back(&entry->first, origin);
        manifest_.pictures.emplace_back();
    }
    return entry->second;
}

int Draft::addText(const TextData& text) {
    const auto index = std::ranges::find(manifest_.texts, text) - manifest_.texts.begin();
    if (index == std::ssize(manifest_.texts)) manifest_.texts.push_back(text);
    return static_cast<int>(index);
}

int Draft::addSymbol(const SymbolData& symbol, const std::vector<Zooms>& zooms) {
    const auto hash = roughHash(symbol);
    for (auto [entry, end] = symbolsByHash_.equal_range(hash); entry != end; ++entry) {
        const int index = entry->second;
        // Zooms count as well: equal symbols whose children are magnified differently stay apart.
        if (manifest_.symbols[index] == symbol && childZooms_[index] == zooms) return index;
    }
    manifest_.symbols.push_back(symbol);
    childZooms_.push_back(zooms);
    return symbolsByHash_.emplace(hash, static_cast<int>(manifest_.symbols.size()) - 1)->second;
}

bool Draft::addClass(const std::string& name, int symbol, const Zooms& zooms) {
    classZooms_[symbol].insert(1);
    classZooms_[symbol].insert(zooms.begin(), zooms.end());
    return manifest_.classes.emplace(name, symbol).second;
}

std::vector<std::vector<double>> Draft::pictureScales() const {
    std::vector<Scales> symbols(manifest_.symbols.size()), pictures(manifest_.pictures.size());
    for (const auto& [symbol, zooms] : classZooms_) symbols[symbol] = zooms;
    // A symbol comes after all that it holds, so going backwards meets every parent before its children.
    for (auto index = symbols.size(); index-- > 0;) {
        const SymbolData& symbol = manifest_.symbols[index];
        // Joining nearly equal scales at each level keeps their products from piling up in deep
        // trees.
        const Scales outer = merged(symbols[index], 1.02);
        if (symbol.mask) pictures[*symbol.mask].insert(outer.begin(), outer.end());
        for (std::size_t i = 0; i < symbol.children.size(); ++i) {
            const Placement& child = symbol.children[i];
            if (child.kind == Placement::Kind::text) continue;
            Scales& inner = (child.kind == Placement::Kind::symbol ? symbols : pictures)[child.index];
            Zooms zooms = childZooms_[index][i];
            // The marker is taken out before scalesOf would multiply by it. Outer scales of 1, 1.2
            // and 3 merge to 1.2 and 3, and such a part counts as seen at 1.2 alone.
            const bool unzoomed = zooms.erase(zoomOff) > 0 && !outer.empty();
            const Scales seenAt = unzoomed ? Scales{*merged(outer, 1.3).begin()} : outer;
            for (const double own : scalesOf(child, zooms)) {
                // Scales multiply on the way down: a child at 0.5 in a symbol seen at 1 and 2 is
                // seen at 0.5 and 1.
                for (const double scale : seenAt) inner.insert(own * scale);
            }
        }
    }
    std::vector<std::vector<double>> scales;
    std::ranges::transform(pictures, std::back_inserter(scales), finalScales);
    return scales;
}

}  // namespace marivelle::artc
