/*
 * Draws the hand from its look and moves it between cushion and bowl. Apart from the fresh start
 * and cut(), it only reads the look, so whoever changes a field must call the matching show method
 * afterwards. One set of clips serves both hands: the right is the left mirrored, with its own
 * places and hit areas.
 */
#include "levels/level5/SalonHand.h"

namespace marivelle::level5 {
namespace {

constexpr double restScale = 1.5615;

std::string nailName(int nail) {
    return "Nail" + std::to_string(nail + 1);
}

void showOverlay(Clip& overlay, bool on) {
    overlay.gotoAndStop(on ? "normal" : "blank");
}

}  // namespace

SalonHand::SalonHand(Clip& screen, HandLook& look, Side side)
    : look(look), scope_(screen), char_(screen.at("char")), side_(side) {
    // The name means the parameter here, but it refers to the same record as the member, so the
    // owner's look is wiped, ring included.
    look = {};
    for (int nail = 0; nail < nailCount; ++nail)
        nailClip(nail).at("coat").setMask(nailClip(nail).at("outline"));
    putOnCushion();
    char_.moveTo(isRight() ? Point{643.2, 183.65} : Point{-231.85, 183.65});
    showShapes();
    show();
}

Clip& SalonHand::hitArea(int nail) const {
    return scope_.clip().at("hit" + std::to_string(nail + 1) + (isRight() ? "_Right" : "_Left"));
}

Clip& SalonHand::nailClip(int nail) const {
    return char_.at("nailMC." + nailName(nail));
}

void SalonHand::show() {
    char_.at("ring").gotoAndStop(look.ring.empty() ? "normal" : look.ring);
    showOverlay(char_.at("waterMC"), look.wet);
    for (int nail = 0; nail < nailCount; ++nail) showNail(nail);
}

void SalonHand::showNail(int nail) {
    const Nail& state = look.nails[nail];
    Clip& clip = nailClip(nail);
    clip.gotoAndStop(state.trim == Trim::full ? "Full" : state.trim == Trim::cut ? "Cut" : "Filed");
    // A cut nail gets no outline here; cut() and showShapes() see to that.
    if (state.trim == Trim::filed) showOutline(nail, look.shape);
    clip.at("coat.polish").gotoAndStop(state.polish);
    clip.at("coat.art").gotoAndStop(state.art);
    // At most one of the three overlays is on: oil and water together show water_oil alone.
    showOverlay(clip.at("oil"), state.oil && !state.water);
    showOverlay(clip.at("water"), state.water && !state.oil);
    showOverlay(clip.at("water_oil"), state.water && state.oil);
}

void SalonHand::showShapes() {
    for (int nail = 0; nail < nailCount; ++nail) {
        // A cut nail keeps its straight edge only while the shape is the default; once another is
        // chosen it takes that outline, filed or not.
        const bool straight = look.nails[nail].trim == Trim::cut && look.shape == defaultShape;
        showOutline(nail, straight ? "cut" : look.shape);
    }
}

void SalonHand::showOutline(int nail, std::string_view label) {
    for (const char* part : {"rim", "outline"}) nailClip(nail).at(part).gotoAndStop(label);
}

void SalonHand::cut(int nail) {
    look.nails[nail].trim = Trim::cut;
    showNail(nail);
    showOutline(nail, "cut");
    Clip& tip = char_.at(nailName(nail) + "_Cut");
    tip.gotoAndStop("normal");
    scope_.tween(tip, 0.5, {.y = tip.y + 90}, Ease::circIn).then([&tip, place = tip.position()] {
        // The tip is blanked before it goes back to its place, so the jump up is not seen.
        tip.gotoAndStop("blank");
        tip.moveTo(place);
    });
}

Point SalonHand::rest() const {
    return {isRight() ? 643.0 : -231.0, 183};
}

void SalonHand::flinch(Action over) {
    // The left hand goes from x -231 to -251, turned by 4; the right from 643 to 663, turned by
    // -4. The caller's action runs only after the way back.
    const To away{.x = rest().x - 20 * mirror(), .y = rest().y, .rotation = 4 * mirror()};
    scope_.tween(char_, 0.2, away, Ease::backOut).then([this, over = std::move(over)] {
        scope_.tween(char_, 0.4, {.x = rest().x, .rotation = 0}, Ease::backOut).then(over);
    });
}

void SalonHand::putInBowl() {
    scope_.clip().at("pillow").visible = false;
    char_.scaleX = mirror();
    char_.scaleY = 1;
    char_.moveTo(isRight() ? Point{520, 220} : Point{-35.4, 222.1});
}

void SalonHand::putOnCushion() {
    scope_.clip().at("pillow").visible = true;
    char_.scaleX = restScale * mirror();
    char_.scaleY = restScale;
    char_.moveTo(rest());
}

}  // namespace marivelle::level5
