#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "artc/Element.h"
#include "artc/StyleSheet.h"

namespace marivelle::artc {

/// One parsed SVG file, with its ids and its style rules.
class SourceFile final {
public:
    /// The file's own rules are added to those of `house`.
    SourceFile(std::filesystem::path path, std::string text, StyleSheet house);

    const std::filesystem::path& path() const { return path_; }
    const StyleSheet& styleSheet() const { return styleSheet_; }
    Element root() const { return {*this, document_.document_element()}; }
    std::optional<Element> find(std::string_view id) const;

    /// What the code can make, in the file's order.
    const std::vector<Element>& classes() const { return classes_; }
    /// Its classes and its private symbols, in the file's order.
    const std::vector<Element>& symbols() const { return symbols_; }

    /// "file:line" for a byte of the text.
    std::string placeAt(std::ptrdiff_t offset) const;

private:
    int lineAt(std::ptrdiff_t offset) const;
    void index(const Element& element);
    void noteSymbol(const Element& element);

    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
    StyleSheet styleSheet_;
    std::map<std::string_view, Element> ids_;
    std::vector<Element> classes_;
    std::vector<Element> symbols_;
};

/// The name that a class or a symbol goes by.
std::string symbolName(const Element& symbol);

}  // namespace marivelle::artc
