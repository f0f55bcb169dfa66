/*
 * Turns the look state into frames, alphas and visibility on the face clip. The constructor sets
 * the lasting parts once and follows by name those that can be made anew, so that a blink does not
 * lose them; `dress` goes over make-up, hair, dark circles and powder again after a change. While
 * a painting is open, the worn look and the next one share its painter's line, one erased and the
 * other revealed.
 */
#include "levels/level1/Face.h"

#include <algorithm>

#include "levels/common/HairShine.h"

namespace marivelle::level1 {
namespace {

// Each place holds the worn look, `mc`, and above it the look being painted, `next`.
struct Place {
    std::string_view name;
    Makeup kind;
};

constexpr auto places = std::to_array<Place>({{"eyebrow", Makeup::brows},
                                              {"eyeshadow", Makeup::lids},
                                              {"mascara", Makeup::lashes},
                                              {"upperLips", Makeup::lips},
                                              {"lowerLips", Makeup::lips}});

// The number of coats is held in these clips' frames, with frame 1 bare. The look state knows just
// whether there is gloss, so three coats, frame 4, come back on a new Face as one, frame 2.
constexpr std::array glossPaths{"lips.upperLips.gloss", "lips.lowerLips.gloss"};

}  // namespace

Face::Face(Clip& face, const Look& look) : scope_(face), look_(look) {
    at("dirt").alpha = look.dirtAlpha;
    at("waterDrops").gotoAndStop("blank");
    concealer().alpha = look.concealerActivityCompleted ? 1 : 0;
    for (int i = 0; i < pimpleCount; ++i) {
        if (look.pimpleDone.at(i)) pimple(i).gotoAndStop(popped);
        // Comes after the popped frame, so a pimple that is both done and removed ends up blank.
        if (look.pimpleRemoved.at(i)) pimple(i).gotoAndStop("blank");
    }
    for (int brow = 0; brow < 2; ++brow) {
        for (int hair = 0; hair < hairsPerBrow; ++hair) {
            scope_.follow(
                eye(brow), "eyebrowHair" + std::to_string(hair + 1),
                [&plucked = look.plucked.at(brow).at(hair)](Clip& clip) { clip.visible = !plucked; });
        }
    }
    if (look.lipGlossDone) stepGloss(1);

    const auto dressAnew = [this](Clip& part) { dressPart(part); };
    for (const Place& place : places) scope_.follow(face, place.name, dressAnew);
    scope_.follow(face, "darkCircle", dressAnew);
    dress();
}

Clip& Face::browHair(int brow, int hair) const {
    return eye(brow).at("eyebrow.eyebrowHair" + std::to_string(hair + 1));
}

void Face::dress() {
    dressParts();
    for (const char* layer : {"hairMC", "hair2MC"}) at(layer).gotoAndStop(look_.currentHair);
    showPowder();
}

void Face::showPowder() {
    // Shades and amounts are matched by index, and an amount below 0 shows as 0.
    for (std::size_t i = 0; i < powderShades.size(); ++i)
        at("face2").at(powderShades.at(i)).alpha = std::max(0.0, look_.powder.at(i));
}

void Face::dressParts() {
    for (const ClipPtr& part : scope_.clip().family()) dressPart(*part);
}

void Face::dressPart(Clip& part) {
    if (part.name == "darkCircle") part.visible = !look_.darkCircleGone;
    const auto* const place = std::ranges::find(places, part.name, &Place::name);
    if (place != places.end()) dressPlace(place->kind, part);
}

void Face::dressPlace(Makeup kind, const Clip& place) {
    Clip& worn = place.at("mc");
    Clip& next = place.at("next");
    // Both lip places share one kind, so the two lips change together.
    worn.gotoAndStop(look_.paint(kind).worn);
    next.visible = painting_ && painting_->kind == kind;
    if (!next.visible) return;
    next.gotoAndStop(painting_->key);
    painting_->painter.mask(worn, StrokeMask::erase);
    painting_->painter.mask(next, StrokeMask::reveal);
}

void Face::washPimples() {
    for (int i = 0; i < pimpleCount; ++i) {
        // Pimples already cleansed or popped are left alone, so a second call does not set them
        // back.
        if (pimple(i).frame() == sore) pimple(i).gotoAndStop(washed);
    }
}

void Face::openEyes() {
    // The left eye answers for both, as they are moved together. A call when the eyes are not shut
    // does nothing, so the opening is not restarted.
    if (eye(0).label() != "close") return;
    for (const int side : {0, 1}) eye(side).gotoAndPlay("open");
}

void Face::closeEyes() {
    if (eye(0).label() == "close") return;
    for (const int side : {0, 1}) eye(side).gotoAndPlay("close");
}

void Face::stepGloss(int coats) {
    for (const char* path : glossPaths) at(path).gotoAndStop(at(path).frame() + coats);
}

bool Face::glossy() const {
    return at(glossPaths[0]).frame() > 1;
}

void Face::shineHair() {
    // Qualified because the member of the same name would otherwise hide the free function.
    marivelle::shineHair(scope_, scope_.clip(), look_.currentHair);
}

// Opens the painting before the parts are dressed, since that is when the masks are attached. The
// painter returned lives until `endPainting` or the next call of this, which replaces it.
Painter& Face::beginPainting(Makeup kind, std::string_view key, double width) {
    Painter& painter = painting_.emplace(kind, key, width).painter;
    dressParts();
    return painter;
}

// The face falls back to what the look state says is worn, so a new look has to be stored there to
// stay.
void Face::endPainting() {
    painting_.reset();
    dressParts();
}

}  // namespace marivelle::level1
