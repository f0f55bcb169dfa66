#pragma once

#include <map>
#include <set>
#include <string_view>

#include "artc/Library.h"

namespace marivelle::artc {

/// What can be known of an element wherever it is used: whether it is live, and which slots it holds. Finds
/// drawings that hold themselves, and fillings for no slot.
class Survey final {
public:
    explicit Survey(Library& library) : library_(library) {}

    /// Whether it says how it stands in its parent, other than by `on` and its transform.
    static bool isPlaced(const Element& element);
    /// Whether its own attributes, other than `on`, make it a clip.
    static bool needsClip(const Element& element);

    bool isLive(const Element& element) {
        return element.has("on") || needsClip(element) || holdsLive(element);
    }
    bool holdsLive(const Element& element) { return findings(element).holdsLive; }

    /// What is drawn inside it: the target of a <use>, or else its children.
    std::vector<Element> contents(const Element& element);

private:
    struct Findings {
        bool finished = false;
        bool holdsLive = false;
        std::set<std::string_view> slots;
    };

    const Findings& findings(const Element& element);
    void addFillings(const Element& use, Findings& found);

    Library& library_;
    std::map<Element, Findings> findings_;
};

}  // namespace marivelle::artc
