#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "artc/ArtError.h"

namespace marivelle::artc {

class SourceFile;

/// One element of a source file: a cheap handle that can say where it was written.
class Element final {
public:
    Element(const SourceFile& file, pugi::xml_node node) : file_(&file), node_(node) {}

    const SourceFile& file() const { return *file_; }
    pugi::xml_node node() const { return node_; }
    std::string_view tag() const { return node_.name(); }
    bool is(std::string_view name) const { return tag() == name; }

    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    bool hasAny(std::initializer_list<const char*> attributes) const;
    /// Empty if it has no such attribute.
    std::string_view get(const char* attribute) const { return node_.attribute(attribute).value(); }

    /// A gradient, a filter or the like: something that url() names.
    bool isResource() const;
    /// The children that are drawn where they stand, which leaves out definitions.
    std::vector<Element> drawnChildren() const;

    /// "file:line".
    std::string place() const;
    [[noreturn]] void fail(const std::string& message) const { throw ArtError(place(), message); }

    /// Runs the work, and reports a BadValue from it as this element's mistake.
    auto blame(const auto& work) const {
        try {
            return work();
        } catch (const BadValue& mistake) {
            fail(mistake.what());
        }
    }

    bool operator==(const Element& other) const { return node_ == other.node_; }
    std::strong_ordering operator<=>(const Element& other) const {
        return std::compare_three_way()(node_.internal_object(), other.node_.internal_object());
    }

private:
    const SourceFile* file_;
    pugi::xml_node node_;
};

}  // namespace marivelle::artc
