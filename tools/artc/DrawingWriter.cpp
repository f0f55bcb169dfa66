/*
 * Writes elements out as SVG text that stands on its own. write calls attributes, paint and
 * children, and value resolves each property; when one refers to another element, define writes
 * that element in the same way and puts it among the definitions. Bodies and definitions build up
 * over the calls to add, and finish joins them, so it comes last. The kind decides how much of the
 * paint is kept.
 */
#include "artc/DrawingWriter.h"

#include "artc/Text.h"
#include "artc/Transform.h"
#include "artc/Vocabulary.h"

namespace marivelle::artc {
namespace {

bool isShape(const Element& element) {
    return isOneOf(element.tag(),
                   {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "tspan"});
}

bool isKnown(const Element& element) {
    return isShape(element) || element.isResource() || element.tag().starts_with("fe") ||
           isOneOf(element.tag(), {"g", "use", "symbol", "svg", "stop"});
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // The quote is escaped as well, because the result also goes into quoted attributes.
        if (c == '&' || c == '<' || c == '"') {
            result += "&#" + std::to_string(c) + ";";
        } else {
            result += c;
        }
    }
    return result;
}

/// The renderer would paint a mistyped colour black, and drop a mistyped transform, without a word.
void check(std::string_view name, std::string_view value) {
    // Parsed for its errors alone; the result is dropped.
    if (name == "transform") parseTransform(value);
    if (name == "transform-origin")
        throw BadValue("transform-origin is not supported: use pivot or rotate(a x y)");
    if (!isOneOf(name, {"fill", "stroke", "stop-color", "flood-color"})) return;
    // This wraps round for an empty value, but it counts only once a '#' has been found.
    const auto digits = value.size() - 1;
    // `#fff` passes with 3 digits, while `#12345` with 5 and `#ggg` are refused.
    const bool badHex =
        value.starts_with('#') && ((digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
                                   value.find_first_not_of("0123456789abcdefABCDEF", 1) != value.npos);
    if (badHex || value.starts_with("--")) throw BadValue("bad colour " + inQuotes(value));
}

}  // namespace

void DrawingWriter::add(const Element& element, const Style& style) {
    body_ += write(element, style, false);
}

void DrawingWriter::addInPlace(const Element& element, const Style& style) {
    body_ += write(element, style, true);
}

Drawing DrawingWriter::finish(const Matrix& transform) const {
    return {kind_, "<defs>" + definitions_ + "</defs><g transform=" + inQuotes(formatTransform(transform)) +
                       ">" + body_ + "</g>"};
}

std::string DrawingWriter::write(const Element& element, const Style& style, bool inPlace) {
    if (!isKnown(element)) element.fail("unknown element <" + std::string(element.tag()) + ">");
    if (element.is("feDropShadow"))
        element.fail("the renderer has no <feDropShadow>: blur, offset and merge");
    // In SVG a symbol draws nothing where it stands, so it is written as a group.
    const std::string tag(element.is("symbol") ? "g" : element.tag());
    std::string text = "<" + tag + attributes(element, style, inPlace);
    // Each shape carries its resolved paint itself, as classes and variables do not reach the
    // finished text.
    if (isShape(element)) text += " style=" + inQuotes(paint(style));
    return text + ">" + children(element, style) + "</" + tag + ">";
}

std::string DrawingWriter::attributes(const Element& element, const Style& style, bool inPlace) {
    std::string text;
    for (const auto& [name, property] : style.own()) {
        // x and y place a use, but on a rect they belong to the shape and have to stay.
        const bool places =
            isOneOf(name, {"transform", "opacity"}) || (element.is("use") && isOneOf(name, {"x", "y"}));
        // Masks, zones and pads are about shapes alone, so whatever would fade or blur them is
        // left out.
        const bool shades = isOneOf(name, {"opacity", "filter", "mask"});
        if (isOurAttribute(name) || (inPlace && places) || (kind_ != Drawing::Kind::paint && shades))
            continue;
        if (isOneOf(name, {"href", "xlink:href"})) {
            // A target inherits from the use that names it, so it is defined under the use's
            // style. Two uses with different fills can get a copy each.
            text += " href=" + inQuotes(define(library_.target(element), style));
        } else if (name == "mix-blend-mode") {  // It has no attribute; a shape's goes with its paint.
            if (!isShape(element)) text += " style=" + inQuotes(name + ":" + value(style, name, property));
        } else if (name.find(':') == name.npos) {
            text += " " + name + "=" + inQuotes(value(style, name, property));
        }
    }
    return text;
}

std::string DrawingWriter::paint(const Style& style) {
    const bool solid = kind_ != Drawing::Kind::paint;
    std::string text;
    for (const auto& [name, property] : style.inherited()) {
        // Without fill and stroke a shape falls back to SVG's defaults, solid black and no
        // outline. fill-rule stays, as it decides which areas count as inside.
        if (solid && name != "fill-rule" && (name.starts_with("fill") || name.starts_with("stroke")))
            continue;
        text += name + ":" + value(style, name, property) + ";";
    }
    // The last declaration in a style wins, so clip-rule takes the place of any fill-rule written
    // above.
    if (const auto rule = style.get("clip-rule"); rule && solid) text += "fill-rule:" + escaped(*rule) + ";";
    if (const auto blend = style.get("mix-blend-mode")) text += "mix-blend-mode:" + escaped(*blend);
    return text;
}

std::string DrawingWriter::children(const Element& element, const Style& style) {
    std::string text;
    if (isShape(element)) {
        // Text and tspans may alternate, so the nodes are taken in order.
        for (const auto node : element.node().children()) {
            const Element child(element.file(), node);
            text += child.is("tspan") ? write(child, style.within(child), false) : escaped(node.value());
        }
    } else if (!element.is("use")) {
        for (const Element& child : element.drawnChildren()) text += write(child, style.within(child), false);
    }
    return text;
}

std::string DrawingWriter::value(const Style& style, std::string_view name, const Style::Property& property) {
    const std::string text = style.resolve(property);
    // Mistakes are blamed on the property's origin, not on the element being written.
    property.origin.blame([&] { check(name, text); });
    const auto reference = property.origin.blame([&] { return parseUrl(text); });
    if (!reference) return escaped(text);
    // Paint servers, filters and the like do not inherit from what refers to them, so they get the
    // variables alone.
    return "url(" + define(library_.resource(property.origin, *reference), style.variablesOnly()) + ")";
}

std::string DrawingWriter::define(const Element& element, const Style& outer) {
    // defining_ is the chain of definitions now being written. Meeting an element in it again
    // means a loop, such as a symbol with a use of itself inside, which would never end.
    if (std::ranges::count(defining_, element) > 0) element.fail("this drawing holds itself");
    defining_.push_back(element);
    const std::string text = write(element, outer.within(element), false);
    defining_.pop_back();

    // Equal text shares one id, even when it comes from different elements. Whatever it refers to
    // is named in it by an id that also follows from text, so equal text means equal drawings. The
    // first id is d0.
    const auto [entry, isNew] = ids_.try_emplace(text, "d" + std::to_string(ids_.size()));
    // The id goes in right after the tag name, at the first space or closing bracket. Definitions
    // nested in this one were added while its text was written, so they stand before it.
    if (isNew)
        definitions_ += std::string(text).insert(text.find_first_of(" >"), " id=" + inQuotes(entry->second));
    return "#" + entry->second;
}

}  // namespace marivelle::artc
