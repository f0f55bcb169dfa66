#pragma once

#include <map>
#include <string>
#include <vector>

#include "artc/Drawing.h"
#include "artc/Library.h"
#include "artc/Style.h"
#include "base/Geometry.h"

namespace marivelle::artc {

/// Flattens plain elements into one Drawing. Classes and variables are resolved, and whatever the elements
/// refer to is copied in under an id of its own for each way that it comes out.
class DrawingWriter final {
public:
    DrawingWriter(Library& library, Drawing::Kind kind) : library_(library), kind_(kind) {}

    /// `style` is the element's own.
    void add(const Element& element, const Style& style);
    /// The same without its transform and opacity, which its clip takes.
    void addInPlace(const Element& element, const Style& style);

    Drawing finish(const Matrix& transform = {}) const;

private:
    std::string write(const Element& element, const Style& style, bool inPlace);
    std::string attributes(const Element& element, const Style& style, bool inPlace);
    std::string paint(const Style& style);
    std::string children(const Element& element, const Style& style);
    std::string value(const Style& style, std::string_view name, const Style::Property& property);
    /// Returns the copy's id, as "#id".
    std::string define(const Element& element, const Style& outer);

    Library& library_;
    Drawing::Kind kind_;
    std::string body_;
    std::string definitions_;
    std::map<std::string, std::string> ids_;  ///< By the text of what they name.
    std::vector<Element> defining_;
};

}  // namespace marivelle::artc
