/*
 * Answers questions about an element from its pugixml node, and asks the source file for the line.
 * Child elements point at the same file object, so that must outlive them all.
 */
#include "artc/Element.h"

#include "artc/SourceFile.h"
#include "artc/Text.h"

namespace marivelle::artc {

bool Element::hasAny(std::initializer_list<const char*> attributes) const {
    return std::ranges::any_of(attributes, [this](const char* attribute) { return has(attribute); });
}

bool Element::isResource() const {
    return isOneOf(tag(),
                   {"linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"});
}

std::vector<Element> Element::drawnChildren() const {
    std::vector<Element> children;
    for (const auto node : node_.children()) {
        const Element child(*file_, node);
        // Text and comments are nodes too in pugixml, hence the check of the type. The rest keep
        // their document order.
        if (node.type() != pugi::node_element || child.isResource()) continue;
        if (!isOneOf(child.tag(), {"defs", "symbol", "style", "title", "desc", "metadata"}))
            children.push_back(child);
    }
    return children;
}

std::string Element::place() const {
    return file_->placeAt(node_.offset_debug());
}

}  // namespace marivelle::artc
