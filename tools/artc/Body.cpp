/*
 * Moves the contents of a clip while it is being built, and stores them in the draft as a symbol.
 * Moves have to come before store, which copies the placements and draws the mask where it has got
 * to by then. Compiler flattens marks into drawings before it stores a body, as store reads
 * placements alone.
 */
#include "artc/Body.h"

#include "artc/DrawingWriter.h"
#include "artc/Transform.h"

namespace marivelle::artc {
namespace {

void shift(Placement& placement, Point offset) {
    const auto shiftPose = [offset](Pose& pose) {
        pose.x += offset.x;
        pose.y += offset.y;
    };
    shiftPose(placement.pose);
    for (Keyframe& key : placement.keys) shiftPose(key.pose);
}

int storeMask(const Body::Mask& mask, Library& library, Draft& draft) {
    const auto& [clipPath, style] = mask.clipPath;
    DrawingWriter writer(library, Drawing::Kind::mask);
    for (const Element& shape : clipPath.drawnChildren()) writer.add(shape, style.within(shape));
    return draft.addDrawing(writer.finish(mask.transform), clipPath);
}

}  // namespace

void Body::move(const Matrix& transform, double alpha, Library& library, Draft& draft) {
    if (symbol.box) symbol.box = transform.apply(*symbol.box);
    if (mask) mask->transform = transform * mask->transform;
    const Point offset{transform.tx, transform.ty};
    // A plain shift goes into each part without another symbol: an offset of (5, -2) takes a part
    // at (10, 10) to (15, 8).
    if (transform == translation(offset) && alpha == 1) {
        for (Part& part : parts) shift(part.placement, offset);
        return;
    }
    // The inner symbol takes the parts alone. Timeline, box, mask and zooms stay on this body,
    // which then holds that one symbol in the new pose.
    Body inner;
    inner.parts = std::move(parts);
    parts = {inner.store(library, draft)};
    parts.front().placement.pose = poseOf(transform, alpha);
}

bool Body::isSingleLeaf() const {
    if (parts.size() != 1 || mask || symbol.box || symbol.input != Input::on) return false;
    const Placement& only = parts.front().placement;
    Placement leaf;
    leaf.kind = only.kind;
    leaf.index = only.index;
    // Comparing with a fresh placement rules out a pose, a name or keys, which would be lost if
    // the leaf replaced the clip.
    return only == leaf && only.kind != Placement::Kind::symbol && symbol.frames <= 1 &&
           symbol.scripts.empty();
}

Part Body::store(Library& library, Draft& draft) const {
    SymbolData whole = symbol;
    std::vector<Zooms> childZooms;
    for (const Part& part : parts) {
        whole.children.push_back(part.placement);
        childZooms.push_back(part.zooms);
    }
    if (mask) whole.mask = storeMask(*mask, library, draft);
    Part part;
    part.placement.kind = Placement::Kind::symbol;
    part.placement.index = draft.addSymbol(whole, childZooms);
    part.zooms = zooms;
    return part;
}

}  // namespace marivelle::artc
