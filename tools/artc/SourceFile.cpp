/*
 * Parses one SVG text and walks the tree once, so that later lookups need no search. The
 * constructor loads the document, then index goes down it in file order, checks each element and
 * fills the id map, the style sheet and the symbol lists. Offsets from pugixml become line numbers
 * by counting line feeds in the kept text.
 */
#include "artc/SourceFile.h"

#include "artc/Text.h"
#include "artc/Vocabulary.h"

namespace marivelle::artc {

// The style sheet starts out with the house rules; index reads the file's own rules after them,
// and later rules win.
SourceFile::SourceFile(std::filesystem::path path, std::string text, StyleSheet house)
    : path_(std::move(path)), text_(std::move(text)), styleSheet_(std::move(house)) {
    // Line feeds are left as they are, so that offsets into the text stay true.
    const auto result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default & ~pugi::parse_eol);
    if (!result) throw ArtError(placeAt(result.offset), result.description());
    index(root());
}

std::optional<Element> SourceFile::find(std::string_view id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? std::nullopt : std::optional(found->second);
}

std::string SourceFile::placeAt(std::ptrdiff_t offset) const {
    return path_.string() + ":" + std::to_string(lineAt(offset));
}

int SourceFile::lineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text_).substr(0, offset), '\n'));
}

void SourceFile::index(const Element& element) {
    const auto node = element.node();
    for (const auto attribute : node.attributes()) {
        // Filter primitives, whose tags start with "fe", are let off the vocabulary.
        if (!element.tag().starts_with("fe") && !isKnownAttribute(attribute.name()))
            element.fail("unknown attribute " + inQuotes(attribute.name()));
        // Looking up by name finds the first attribute so called, so a second one differs from
        // what is found.
        if (node.attribute(attribute.name()) != attribute)
            element.fail("repeated attribute " + inQuotes(attribute.name()));
    }
    if (element.has("id") && !ids_.emplace(element.get("id"), element).second) {
        element.fail("duplicate id " + inQuotes(element.get("id")));
    }
    if (element.has("into") && std::string_view(node.parent().name()) != "use") {
        element.fail("a filling belongs directly inside a <use>");
    }
    if (element.is("style")) styleSheet_.read(node.text().get(), path_.string(), lineAt(node.offset_debug()));
    if (element.is("symbol") || element.has("symbol")) noteSymbol(element);
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) index({*this, child});
    }
}

void SourceFile::noteSymbol(const Element& element) {
    const bool isClass = element.node().parent() == root().node();
    if (symbolName(element).empty()) element.fail("a symbol needs an id");
    if (element.has("symbol") && !isClass) element.fail("a class belongs directly under <svg>");
    if (element.has("viewBox")) element.fail("a symbol takes no viewBox: it is drawn in stage units");
    // A class goes into both lists, a private symbol only into this one.
    symbols_.push_back(element);
    if (isClass) classes_.push_back(element);
}

std::string symbolName(const Element& symbol) {
    return std::string(symbol.get(symbol.has("symbol") ? "symbol" : "id"));
}

}  // namespace marivelle::artc
