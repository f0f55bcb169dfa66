/*
 * Turns the attributes and styles of an art element into the values a placement or text field
 * needs. Each reader takes the text from the element or its style, parses it as numbers or looks
 * it up in a short list of words, and throws BadValue for what makes no sense. No reader knows the
 * place in the source, so its caller has to add that to the error.
 */
#include "artc/Attributes.h"

#include <cmath>

#include "artc/Shades.h"
#include "artc/Text.h"
#include "artc/Transform.h"

namespace marivelle::artc {
namespace {

// Callers name Value themselves, as it cannot be deduced from nested braces. Words must match
// exactly, including case.
template <typename Value>
Value choose(std::string_view what, std::string_view word,
             std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw BadValue("unknown " + std::string(what) + " " + inQuotes(word));
}

/// Each line of the source, and each <tspan>, is a line of the text.
std::string linesOf(const Element& element) {
    std::string text;
    for (const auto node : element.node().children()) {
        for (const auto line : split(node.text().get(), "\n"))
            text.append(text.empty() ? "" : "\n").append(line);
    }
    return text;
}

}  // namespace

Matrix readTransform(const Element& element, const Style& style) {
    const Matrix transform = parseTransform(style.get("transform").value_or(""));
    // As in SVG, the x and y of a use act inside its transform: under scale(2), an x of 10 shifts
    // it by 20. Swapping the factors would shift it by 10.
    return element.is("use") ? transform * translation({style.number("x", 0), style.number("y", 0)})
                             : transform;
}

Point readPivot(const Element& element) {
    if (!element.has("pivot")) return {};
    const auto numbers = parseNumbers(element.get("pivot"), 2);
    return {numbers[0], numbers[1]};
}

Rect readBox(const Element& element) {
    const auto numbers = parseNumbers(element.get("box"), 4);
    // A width or height of 0 is allowed, only negative ones are refused.
    if (numbers[2] < 0 || numbers[3] < 0) throw BadValue("a box is x, y, width and height");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Input readInput(const Element& element) {
    return choose<Input>(
        "input", element.get("input"),
        {{"on", Input::on}, {"self", Input::self}, {"parts", Input::parts}, {"off", Input::off}});
}

Placement::Between readBetween(const Element& element) {
    // Must come before the lookup, because an attribute that is present but empty means shut,
    // while a missing one means none.
    if (!element.has("between")) return Placement::Between::none;
    return choose<Placement::Between>("in-between", element.get("between"),
                                      {{"", Placement::Between::shut},
                                       {"half", Placement::Between::half},
                                       {"instead", Placement::Between::instead}});
}

int readFade(const Element& element) {
    const double frames = parseNumber(element.get("fade"));
    // Refuses 0 and 2.5 but takes 3.0 as 3, so the cast below drops no fraction.
    if (frames < 1 || frames != std::floor(frames)) throw BadValue("a fade lasts a whole number of frames");
    return static_cast<int>(frames);
}

Zooms readZooms(const Element& element) {
    // Tested before parsing, since the word is not a number. It gives a list with the single entry
    // zoomOff.
    if (element.get("zoom") == "off") return {zoomOff};
    const auto numbers = parseNumbers(element.get("zoom"));
    if (std::ranges::any_of(numbers, [](double zoom) { return zoom <= 0; }))
        throw BadValue("a zoom is above 0");
    return {numbers.begin(), numbers.end()};
}

TextData readTextField(const Element& element, const Style& style) {
    const std::string families = style.get("font-family").value_or("Lobster Two");
    const auto names = split(families, ",'\"");
    TextStyle text;
    text.box = readBox(element);
    // Only the first family counts, so "Andika, sans-serif" picks Andika. A list without names is
    // passed on as an empty word, which choose refuses, instead of reading the front of nothing.
    text.typeface = choose<Typeface>("typeface", names.empty() ? "" : names.front(),
                                     {{"Lobster Two", Typeface::script}, {"Andika", Typeface::plain}});
    // Without a font-size the default of TextStyle stays.
    text.size = style.number("font-size", text.size);
    text.colour = parseColour(style.get("fill").value_or("black"));
    text.align = choose<Align>("text-anchor", style.get("text-anchor").value_or("start"),
                               {{"start", Align::left}, {"middle", Align::centre}, {"end", Align::right}});
    // The mere presence of the attribute counts and its value is not read, so middle="no" switches
    // it on too.
    text.middle = element.has("middle");
    return {text, linesOf(element)};
}

}  // namespace marivelle::artc
