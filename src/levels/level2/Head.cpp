/*
 * Keeps the head clip in step with the look state: the constructor shows what is recorded there,
 * and later calls change one part at a time. Fruit slices pass through two arrays, slices_ while
 * they lie on an eye and falling_ while they drop, so an eye can take a new slice as soon as the
 * old one lets go.
 */
#include "levels/level2/Head.h"

#include <utility>

#include "stage/Stage.h"

namespace marivelle::level2 {
namespace {

// In the head's coordinates.
constexpr auto slicePlaces = std::to_array<Point>({{-48.35, -125.05}, {61, -125.05}});

constexpr std::array hairLayers{"hairMC", "hairMC2"};
constexpr std::array hairLabels{"close", "open", "towel"};  // In the order of Hair.

}  // namespace

Head::Head(Clip& head, Look& look, Random& random)
    : drops(head, "WaterDrop_Level2", random), scope_(head), look_(look) {
    at("dirt").alpha = look.dirtAlpha;
    at("facetan").visible = !look.tanerRemoved;
    at("hairInk").visible = !look.hairInkGone;
    showHair(look.towelOnHead ? Hair::towel : Hair::tied);
}

void Head::openEyes() {
    // Acts only on shut eyes, so repeated calls do not start the opening again.
    if (at("eyes").label() == "close") at("eyes").gotoAndPlay("open");
}

void Head::closeEyes() {
    if (at("eyes").label() != "close") at("eyes").gotoAndPlay("close");
}

void Head::fadeInk(double amount) {
    // The clip is changed first and its new alpha is stored, so 1 less 0.1 leaves 0.9 in both. The
    // lower limit is up to the caller.
    look_.dirtAlpha = at("dirt").alpha -= amount;
}

void Head::rinseOut(Clip& blob) {
    scope_.tween(blob, 1, {.alpha = 0}, Ease::circIn);
}

void Head::showHair(Hair hair) {
    const char* label = hairLabels.at(static_cast<std::size_t>(hair));
    for (const char* layer : hairLayers) at(layer).gotoAndStop(label);
    at("hairInk").gotoAndStop(label);
}

void Head::washHair() {
    for (const char* layer : hairLayers) {
        scope_.tween(at(layer).at("hair.hair2"), 1.5, {.alpha = 1}, Ease::cubicOut);
        scope_.tween(at(layer).at("hair.hair1"), 1.5, {.alpha = 0}, Ease::cubicOut);
    }
}

void Head::unwashHair() {
    for (const char* layer : hairLayers) {
        for (const auto& [path, alpha] : {std::pair{"hair.hair1", 1}, {"hair.hair2", 0}}) {
            Clip& hair = at(layer).at(path);
            // A fade begun by washHair may still be running, and would go on changing the alpha
            // set here.
            scope_.stage().stopTweens(hair);
            hair.alpha = alpha;
        }
    }
}

void Head::placeSlice(int eye) {
    // The new slice replaces whatever slices_ holds for this eye, so callers check hasSlice first.
    // Eye 0 gets the clip name fruitOnEye1.
    Clip& slice = scope_.clip().add("FruitOnEye_Level2", slicePlaces.at(eye));
    slice.name = "fruitOnEye" + std::to_string(eye + 1);
    slice.input = Input::self;
    slice.gotoAndStop(look_.currentEyeFruit);
    slices_.at(eye) = slice.share();
}

void Head::dropSlice(int eye) {
    if (!hasSlice(eye)) return;
    // There is one falling place for each eye, so a slice still on its way down is removed before
    // this one takes its place.
    clearFalling(eye);
    Clip& slice = *slices_.at(eye);
    slice.input = Input::off;
    scope_.tween(slice, 0.3, {.y = slice.y + 50, .alpha = 0}, Ease::cubicOut).then([this, eye] {
        clearFalling(eye);
    });
    falling_.at(eye) = std::move(slices_.at(eye));
}

void Head::clearFalling(int eye) {
    // The place is emptied before the clip is removed, so a second call finds null and does
    // nothing.
    if (const ClipPtr slice = std::exchange(falling_.at(eye), nullptr)) {
        scope_.stage().stopTweens(*slice);
        slice->remove();
    }
}

void Head::clearFalling() {
    for (const int eye : {0, 1}) clearFalling(eye);
}

void Head::dropSlices() {
    for (const int eye : {0, 1}) dropSlice(eye);
}

void Head::touch(const Clip& pressed) {
    for (const int eye : {0, 1}) {
        if (slices_.at(eye).get() == &pressed) dropSlice(eye);
    }
}

}  // namespace marivelle::level2
