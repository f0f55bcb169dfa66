/*
 * Finds out, for an element and what is drawn inside it, whether anything there is live and which
 * slots it offers. Findings are worked out by recursion through children and the targets of uses,
 * and kept per element, so a drawing used many times is surveyed once.
 */
#include "artc/Survey.h"

#include "artc/Text.h"
#include "artc/Timeline.h"

namespace marivelle::artc {

bool Survey::isPlaced(const Element& element) {
    return element.hasAny({"name", "hidden", "zone", "slot", "pivot", "keys", "at", "between", "shut"});
}

bool Survey::needsClip(const Element& element) {
    return isPlaced(element) || element.hasAny({"input", "pad", "box", "zoom", "fade"}) ||
           Timeline::isDeclaredBy(element);
}

std::vector<Element> Survey::contents(const Element& element) {
    if (element.is("use")) return {library_.target(element)};
    return element.drawnChildren();
}

const Survey::Findings& Survey::findings(const Element& element) {
    // The entry is made before the recursion. Meeting it again while unfinished means that the
    // element was reached from within itself. References into a std::map survive the insertions
    // made on the way.
    const auto [entry, isNew] = findings_.try_emplace(element);
    Findings& found = entry->second;
    if (!isNew && !found.finished) element.fail("this drawing holds itself");
    if (!isNew) return found;

    if (element.has("slot")) found.slots.insert(element.get("slot"));
    for (const Element& part : contents(element)) {
        const auto& slots = findings(part).slots;
        found.slots.insert(slots.begin(), slots.end());
        found.holdsLive = found.holdsLive || isLive(part);
    }
    // Fillings come after the contents, because they are checked against the slots that the target
    // offers.
    if (element.is("use")) addFillings(element, found);
    found.finished = true;
    return found;
}

void Survey::addFillings(const Element& use, Findings& found) {
    const auto fillings = use.drawnChildren();
    // Slots of all fillings are gathered before the check below, so one filling may go into a slot
    // that another brings, whatever their order.
    for (const Element& filling : fillings) {
        const auto& slots = findings(filling).slots;
        found.slots.insert(slots.begin(), slots.end());
    }
    for (const Element& filling : fillings) {
        if (!filling.has("into")) filling.fail("what is inside a <use> needs an \"into\"");
        if (!found.slots.contains(filling.get("into")))
            filling.fail("unknown slot " + inQuotes(filling.get("into")));
    }
}

}  // namespace marivelle::artc
