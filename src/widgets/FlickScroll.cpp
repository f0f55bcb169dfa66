/*
 * Turns presses, moves and releases into a scroll along y. `grab` fixes the grip and the range,
 * `drag` places the clip and samples its motion, and `letGo` turns the samples into a throw.
 * `dragging_` links the three: without an accepted press, moves and releases do nothing.
 */
#include "widgets/FlickScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/Stage.h"

namespace marivelle {

FlickScroll::FlickScroll(Clip& content, const Settings& settings) : scope_(content), settings_(settings) {
    Clip& root = content.stage().root();
    scope_.onPress([this](const PointerEvent& event) { grab(event.position); });
    // Heard on the root, so the drag goes on when the finger leaves the clip.
    scope_.on(root, PointerAction::move, [this](const PointerEvent& event) { drag(event.position); });
    scope_.on(root, PointerAction::release, [this](const PointerEvent&) { letGo(); });
}

bool FlickScroll::isTap(Point release) const {
    // `letGo` clears `dragging_`, after which the answer is false.
    return dragging_ && moves_ <= 5 && isNear(pressPoint_, release);
}

bool FlickScroll::isNear(Point press, Point release) {
    const Point strayed = release - press;
    return std::abs(strayed.x) <= 5 && std::abs(strayed.y) <= 5;
}

FlickScroll::Sample FlickScroll::sample() const {
    return {scope_.clip().y, scope_.stage().milliseconds()};
}

void FlickScroll::grab(Point pointer) {
    if (accepts && !accepts()) return;
    Clip& content = scope_.clip();
    // A tween that goes nowhere takes y away from a throw or a pan, and leaves a slide along x alone.
    scope_.tween(content, 0, {.y = content.y}).cancel();
    dragging_ = true;
    moves_ = 0;
    pressPoint_ = pointer;
    grip_ = pointer.y - content.y;
    // With top 100, window 400 and a height of 1000 the bottom is -500. Content shorter than the
    // window gets bottom equal to top.
    bottom_ = settings_.top - std::max(0.0, content.height() - settings_.window);
    newer_ = older_ = sample();
}

void FlickScroll::drag(Point pointer) {
    // A fixed list counts no moves, so there only the distance decides on a tap.
    if (!dragging_ || settings_.fixed) return;
    ++moves_;
    if (beforeMove) beforeMove();
    const double y = pointer.y - grip_;
    // The mean of the wanted and the allowed y: 40 units past an end shows as 20, and within the
    // range nothing changes.
    scope_.clip().y = (y + std::clamp(y, bottom_, settings_.top)) / 2;
    // Speed is measured from `older_`, which lags behind. With moves at 60 and 70 ms after the
    // press, the first leaves it at the press and the second brings it to the 60 ms sample.
    if (sample().milliseconds - older_.milliseconds > 50) older_ = std::exchange(newer_, sample());
    if (afterMove) afterMove();
}

void FlickScroll::letGo() {
    // Cleared before the throw, so a second call does nothing.
    if (!std::exchange(dragging_, false) || settings_.fixed) return;
    const Sample now = sample();
    const double seconds = static_cast<double>(now.milliseconds - older_.milliseconds) / 1000;
    // Thrown even at speed 0, since a clip let go past an end still has to come back.
    scope_.throwY(scope_.clip(), {.velocity = seconds > 0 ? (now.y - older_.y) / seconds : 0,
                                  .min = bottom_,
                                  .max = settings_.top,
                                  .minSeconds = settings_.minSeconds,
                                  .overshootSeconds = settings_.overshootSeconds});
}

}  // namespace marivelle
