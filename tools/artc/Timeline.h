#pragma once

#include <string_view>
#include <vector>

#include "artc/Element.h"
#include "stage/Manifest.h"

namespace marivelle::artc {

/// The length, labels and scripts of a timeline, and the reading of frames written against it. Mistakes throw
/// BadValue.
class Timeline final {
public:
    using Labels = decltype(SymbolData::labels);

    static bool isDeclaredBy(const Element& element);

    /// A single frame.
    Timeline() = default;
    explicit Timeline(const Element& element);
    explicit Timeline(const SymbolData& symbol);

    const Labels& labels() const { return labels_; }

    /// Reads "12", "happy" or "happy+8".
    int frame(std::string_view text) const;
    /// The frames that a label stands for; anything else is its one frame.
    FrameSpan span(std::string_view text) const;
    /// Reads "open 4-9" into ascending spans that do not touch.
    std::vector<FrameSpan> spans(std::string_view text) const;

    void writeTo(SymbolData& symbol) const;

private:
    void readLabels(std::string_view text);
    void readScripts(const Element& element);

    int frames_ = 1;
    Labels labels_;
    std::map<int, FrameScript> scripts_;
};

}  // namespace marivelle::artc
