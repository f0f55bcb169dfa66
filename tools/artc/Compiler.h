#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "artc/Body.h"
#include "artc/Draft.h"
#include "artc/Library.h"
#include "artc/Survey.h"
#include "artc/Timeline.h"

namespace marivelle::artc {

/// Turns symbols into a Draft: live elements become clips, and the runs between them drawings.
class Compiler final {
public:
    explicit Compiler(Library& library) : library_(library), survey_(library) {}

    /// Makes a class of a symbol, a <use> of one, or any other drawing.
    void addClass(const Element& element);

    const Draft& draft() const { return draft_; }

private:
    using Fillings = std::map<std::string_view, std::vector<Element>>;

    /// All that an element takes from where it is used.
    struct Scope {
        Style style;
        const Timeline* timeline;  ///< The nearest one above.
        Fillings fillings;
    };

    static Scope enter(const Element& element, const Scope& outer);

    void add(const Element& element, const Scope& outer, PartList& parts);
    std::vector<Part> contents(const Element& element, const Scope& scope);
    Part place(const Element& element, const Scope& scope);
    Part wrap(const Element& element, Body body);

    Body body(const Element& element, const Scope& scope);
    Body build(const Element& element, const Scope& scope);
    Body inside(const Element& element, const Scope& scope);
    Body adopt(const Element& element, const Scope& outer);
    Body leaf(const Element& element, const Style& style);
    void flatten(Part& part);
    void addMask(Body& body, const Style& style);

    Library& library_;
    Survey survey_;
    Draft draft_;
    std::map<std::tuple<Element, Variables, Style::Properties, Fillings>, Body> symbols_;
};

}  // namespace marivelle::artc
