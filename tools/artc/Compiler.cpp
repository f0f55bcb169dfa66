/*
 * Turns a tree of elements into the symbols, drawings and texts of a draft. addClass adopts the
 * root; body and build give an element its timeline and settings; inside makes one leaf of it,
 * adopts what a use names, or gathers parts through contents and add. For a child that needs a
 * clip, add comes back to body by way of place. Plain children travel as marks until inside
 * flattens them into drawings. A Scope carries style, timeline and slot fillings down, while
 * draft_ and the symbols_ cache are shared by all classes.
 */
#include "artc/Compiler.h"

#include "artc/Attributes.h"
#include "artc/DrawingWriter.h"
#include "artc/Keys.h"
#include "artc/Text.h"
#include "artc/Transform.h"

namespace marivelle::artc {
namespace {

bool isTextField(const Element& element) {
    return element.is("text") && element.has("box");
}

bool isEmptyGroup(const Element& element) {
    return (element.is("g") || element.is("symbol")) && element.drawnChildren().empty();
}

/// Whether the element can become one clip with the <use> that names it.
bool isAdoptable(const Element& element) {
    return !Survey::isPlaced(element) && !element.has("on");
}

/// Whether its parts can stand directly in its parent.
bool isSeeThrough(const Element& element, const Style& style) {
    // Inherited style such as a fill reaches the children through their scope, so it needs no
    // clip. The properties listed here act on the group as a whole, and would be lost if its parts
    // were handed up without it.
    return !element.is("symbol") && !Survey::needsClip(element) &&
           std::ranges::none_of(style.own(), [](const auto& property) {
               return isOneOf(property.first,
                              {"transform", "x", "y", "opacity", "clip-path", "mask", "filter"});
           });
}

std::string_view nameOf(const Element& element) {
    for (const char* attribute : {"name", "zone", "slot"}) {
        if (!element.has(attribute)) continue;
        if (element.get(attribute).empty()) throw BadValue(inQuotes(attribute) + " is empty");
        return element.get(attribute);
    }
    return {};
}

}  // namespace

void Compiler::addClass(const Element& element) {
    if (element.has("symbol") && !isAdoptable(element)) {
        element.fail("a class is named, placed and started by the code: put this <use> inside a <symbol>");
    }
    const Timeline still;
    // A class keeps the index and zooms of the stored part but not its pose, so transform and
    // opacity have to be worked into the body first, which adopt does.
    Body whole = adopt(element, {Style(element.file()), &still, {}});
    // A body without a timeline has 0 frames, but a class gets at least 1.
    whole.symbol.frames = std::max(whole.symbol.frames, 1);
    if (!draft_.addClass(symbolName(element), whole.store(library_, draft_).placement.index, whole.zooms)) {
        element.fail("duplicate class " + inQuotes(symbolName(element)));
    }
}

Compiler::Scope Compiler::enter(const Element& element, const Scope& outer) {
    Scope scope{outer.style.within(element), outer.timeline, outer.fillings};
    if (!element.is("use")) return scope;
    // The test below looks at the outer fillings and not at those gathered here, so two children
    // with the same `into` both land in the slot, in order.
    for (const Element& filling : element.drawnChildren()) {
        // The outermost user has the last word.
        if (!outer.fillings.contains(filling.get("into")))
            scope.fillings[filling.get("into")].push_back(filling);
    }
    return scope;
}

void Compiler::add(const Element& element, const Scope& outer, PartList& parts) {
    element.blame([&] {
        const Scope scope = enter(element, outer);
        // `on` names frames of the timeline above, not of the element's own.
        const auto frames =
            element.has("on") ? outer.timeline->spans(element.get("on")) : std::vector<FrameSpan>();
        if (!survey_.holdsLive(element) && !Survey::needsClip(element)) {
            if (!isEmptyGroup(element)) parts.add({{}, {}, {{element, scope.style}}}, frames);
        } else if (isSeeThrough(element, scope.style)) {
            for (Part& part : contents(element, scope)) parts.add(std::move(part), frames);
        } else {
            parts.add(place(element, scope), frames);
        }
    });
}

std::vector<Part> Compiler::contents(const Element& element, const Scope& scope) {
    PartList parts;
    const auto filled = scope.fillings.find(element.get("slot"));
    if (filled == scope.fillings.end()) {
        for (const Element& child : survey_.contents(element)) add(child, scope, parts);
    } else {
        Scope inSlot = scope;
        // The slot leaves the scope, so a filling that has a slot of the same name shows that
        // slot's own contents instead of filling itself without end.
        inSlot.fillings.erase(filled->first);
        for (const Element& filling : filled->second) add(filling, inSlot, parts);
    }
    return parts.take();
}

Part Compiler::place(const Element& element, const Scope& scope) {
    Body inner = body(element, scope);
    // Read before the body is moved away, and before wrap can put a slot into a new body that has
    // no timeline.
    const Timeline own(inner.symbol);
    Part part = wrap(element, std::move(inner));
    Placement& placement = part.placement;
    // wrap moves the contents back by the pivot, and the pose brings them forth again. With a
    // pivot of (10, 0) and no transform, the point (10, 0) lies at the clip's origin and the clip
    // stands at (10, 0).
    placement.pose = poseOf(readTransform(element, scope.style) * translation(readPivot(element)),
                            scope.style.number("opacity", 1));
    // `at` is a frame of the element's own timeline, while keys are read against both that one and
    // the one above.
    if (element.has("at")) placement.startFrame = own.frame(element.get("at"));
    if (element.has("keys"))
        placement.keys = parseKeys(element.get("keys"), placement.pose, *scope.timeline, own);
    return part;
}

// Gives the body its pivot, its name and its visibility.
Part Compiler::wrap(const Element& element, Body body) {
    std::string_view name = nameOf(element);
    bool visible = !element.has("hidden");
    if (element.has("slot") && element.hasAny({"name", "pivot"})) {
        // What the code puts into a slot must land where a filling would, so the slot keeps its own origin.
        Part slot = body.store(library_, draft_);
        slot.placement.name = element.get("slot");
        // Without a name outside, the slot itself is hidden and the clip round it stays visible.
        // With one, the named clip takes `hidden`.
        if (!element.has("name")) slot.placement.visible = std::exchange(visible, true);
        name = element.get("name");
        body = {};
        body.parts = {slot};
    }
    // This comes before the test below: a pivot away from the origin gives the part a pose, and a
    // lone leaf then keeps its clip.
    body.move(translation(readPivot(element) * -1), 1, library_, draft_);

    // A lone picture or text replaces its clip, unless `at` picks a start frame. A name rules that
    // out too, except on a text that is not in a group and has no timeline.
    const bool standsAlone = body.isSingleLeaf() && !element.has("at") &&
                             (name.empty() || (body.parts.front().placement.kind == Placement::Kind::text &&
                                               !element.is("g") && body.symbol.frames == 0));
    Part part = standsAlone ? body.parts.front() : body.store(library_, draft_);
    part.zooms.insert(body.zooms.begin(), body.zooms.end());
    part.placement.name = name;
    part.placement.visible = visible;
    part.placement.between = readBetween(element);
    part.placement.shut = element.has("shut");
    return part;
}

Body Compiler::body(const Element& element, const Scope& scope) {
    if (!element.is("symbol")) return build(element, scope);
    if (!isAdoptable(element))
        element.fail("name, pivot, on, keys and the like go on the <use>, not on the <symbol>");
    // A symbol's contents depend on these four. The timeline above is not among them, since build
    // gives each symbol its own. Callers get a copy, which they can move without touching the
    // cache.
    const std::tuple key{element, scope.style.variables(), scope.style.inherited(), scope.fillings};
    if (const auto found = symbols_.find(key); found != symbols_.end()) return found->second;
    return symbols_.emplace(key, build(element, scope)).first->second;
}

Body Compiler::build(const Element& element, const Scope& scope) {
    Body result;
    if (element.is("symbol") || Timeline::isDeclaredBy(element)) {
        const Timeline timeline(element);
        // The scope points at a local timeline, which lasts for as long as inside reads `on` and
        // keys against it. writeTo has to follow, because inside returns a new body.
        result = inside(element, {scope.style, &timeline, scope.fillings});
        timeline.writeTo(result.symbol);
    } else {
        result = inside(element, scope);
    }
    // A zone takes no input by default, and an `input` on it, read further down, overrides that.
    if (element.has("zone")) result.symbol.input = Input::off;
    if (element.has("input") && isTextField(element)) throw BadValue("a text field never takes input");
    if (element.has("input")) result.symbol.input = readInput(element);
    if (element.has("box") && !isTextField(element)) result.symbol.box = readBox(element);
    if (element.has("fade")) result.symbol.fade = readFade(element);
    result.zooms.merge(readZooms(element));
    return result;
}

Body Compiler::inside(const Element& element, const Scope& scope) {
    // An empty group is there for the code to fill, so its clip path has to stay a mask.
    const bool moves = survey_.holdsLive(element) || element.has("slot") || isEmptyGroup(element);
    // An element with nothing live in it becomes one leaf, and so does a zone or a pad whatever it
    // holds.
    if (!moves || element.hasAny({"zone", "pad"})) return leaf(element, scope.style);
    if (scope.style.get("filter") || scope.style.get("mask")) {
        throw BadValue(
            "a filter or a mask cannot cover live parts: put it on the plain ones, or use clip-path");
    }
    Body result;
    // Adopting makes the target's timeline and parts this body's own. A slot has to go through
    // contents to find its filling, and a timeline on the use would overwrite the target's, so
    // both keep the target as a part inside.
    if (element.is("use") && !element.has("slot") && !Timeline::isDeclaredBy(element) &&
        isAdoptable(library_.target(element))) {
        result = adopt(library_.target(element), scope);
    } else {
        result.parts = contents(element, scope);
        for (Part& part : result.parts) flatten(part);
    }
    addMask(result, scope.style);
    return result;
}

// The element's body in its parent's coordinates.
Body Compiler::adopt(const Element& element, const Scope& outer) {
    return element.blame([&] {
        const Scope scope = enter(element, outer);
        Body result = body(element, scope);
        result.move(readTransform(element, scope.style), scope.style.number("opacity", 1), library_, draft_);
        return result;
    });
}

Body Compiler::leaf(const Element& element, const Style& style) {
    Body result;
    Placement& placement = result.parts.emplace_back().placement;
    if (isTextField(element)) {
        placement.kind = Placement::Kind::text;
        placement.index = draft_.addText(readTextField(element, style));
        return result;
    }
    using enum Drawing::Kind;
    DrawingWriter writer(library_, element.has("zone") ? zone : element.has("pad") ? pad : paint);
    // Transform and opacity stay out of the picture, as place or adopt applies them to the clip.
    // Drawing them too would apply them twice.
    writer.addInPlace(element, style);
    placement.index = draft_.addDrawing(writer.finish(), element);
    if (element.is("use") && library_.target(element).is("symbol")) result.symbol.frames = 1;
    return result;
}

void Compiler::flatten(Part& part) {
    // A part without marks has its placement already.
    if (part.marks.empty()) return;
    DrawingWriter writer(library_, Drawing::Kind::paint);
    for (const Mark& mark : part.marks) writer.add(mark.element, mark.style);
    part.placement.index = draft_.addDrawing(writer.finish(), part.marks.front().element);
    part.marks.clear();
}

void Compiler::addMask(Body& body, const Style& style) {
    const std::string value = style.get("clip-path").value_or("");
    const auto reference = parseUrl(value);
    if (!reference) return;
    // A body has room for one mask, and an adopted target may have brought its own.
    if (body.mask) throw BadValue("what this uses has a clip path already: put this one on a group round it");
    const Element clipPath = library_.resource(style.own().at("clip-path").origin, *reference);
    if (!clipPath.is("clipPath") || clipPath.get("clipPathUnits") == "objectBoundingBox") {
        throw BadValue("live parts can only be clipped by a <clipPath> in user units");
    }
    // In SVG a clip path does not inherit from what refers to it, so it starts from the variables
    // alone.
    const Style clipStyle = style.variablesOnly().within(clipPath);
    body.mask = Body::Mask{{clipPath, clipStyle}, readTransform(clipPath, clipStyle)};
}

}  // namespace marivelle::artc
