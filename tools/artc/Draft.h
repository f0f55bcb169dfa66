#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "artc/Drawing.h"
#include "artc/Element.h"
#include "stage/Manifest.h"

namespace marivelle::artc {

/// The further magnifications at which the code shows something.
using Zooms = std::set<double>;
/// In place of a zoom: the part is out of sight whenever what holds it is shown larger.
inline constexpr double zoomOff = 0;

/// A package before its pictures are rendered. Whatever is added twice is stored once.
class Draft final {
public:
    /// `origin` is where it was drawn, for reporting a picture that will not render.
    int addDrawing(Drawing drawing, const Element& origin);
    int addText(const TextData& text);
    /// `zooms` has an entry for each child.
    int addSymbol(const SymbolData& symbol, const std::vector<Zooms>& zooms);
    /// False if the name is taken.
    bool addClass(const std::string& name, int symbol, const Zooms& zooms);

    /// Its pictures are still blank.
    const Manifest& manifest() const { return manifest_; }
    const Drawing& drawing(std::size_t picture) const { return *drawings_[picture].first; }
    const Element& origin(std::size_t picture) const { return drawings_[picture].second; }

    /// For each picture, the magnifications at which it is shown, ascending.
    std::vector<std::vector<double>> pictureScales() const;

private:
    Manifest manifest_;
    std::map<Drawing, int> drawingIndices_;
    std::vector<std::pair<const Drawing*, Element>> drawings_;
    std::unordered_multimap<std::size_t, int> symbolsByHash_;
    std::vector<std::vector<Zooms>> childZooms_;
    std::map<int, Zooms> classZooms_;
};

}  // namespace marivelle::artc
