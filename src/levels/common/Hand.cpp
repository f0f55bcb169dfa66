/*
 * Puts a tool's clip on the pointer, flies it home and clears it away, keeping the clip, the
 * flight and the work record in step. Whatever way a tool goes, it ends in `drop`, which leaves
 * the hand empty.
 */
#include "levels/common/Hand.h"

#include "stage/Stage.h"

namespace marivelle {

Clip& Hand::take(const Tool& tool, Clip* item) {
    drop();
    clip_ = scope_.clip().add(tool.symbol).share();
    clip_->name = "dragObject";
    clip_->input = Input::off;
    if (tool.runs) clip_->gotoAndStop(2);
    if (tool.turn != 0) scope_.tween(*clip_, 0.5, {.rotation = tool.turn}, Ease::cubicOut);
    scope_.stage().startDrag(*clip_);
    work_.begin(tool, item);
    return *clip_;
}

void Hand::flyHome(Action landed) {
    if (!working()) return;
    const Tool& tool = *work_.tool();
    scope_.stage().stopDrag();
    if (tool.runs) clip_->gotoAndStop(1);
    work_.hush();
    constexpr double seconds = 0.4;
    if (tool.shrinks) scope_.tween(*clip_, seconds, {.scale = 0.5, .alpha = 0.4});
    const Clip* item = work_.item();
    // The tween moves the clip in its parent's coordinates, so the item's stage position is
    // converted to those.
    const Point home = tool.homeIsItem && item != nullptr
                           ? clip_->parent()->stageMatrix().inverted().apply(item->toStage())
                           : tool.home;
    flight_ = scope_.tween(*clip_, seconds, {.x = home.x, .y = home.y, .rotation = 0})
                  .then([this, &tool, landed = std::move(landed)] {
                      if (tool.hushesOnLanding) work_.hush();
                      // The hand is emptied before `landed` runs, so a tool taken there is not
                      // dropped again.
                      putAway();
                      if (landed) landed();
                  });
}

void Hand::putAway() {
    work_.end();
    drop();
}

void Hand::drop() {
    if (clip_) clip_->remove();
    // Otherwise an old flight could land later and put away the next tool.
    flight_.cancel();
    work_.forget();
    clip_.reset();
    sticky = false;
}

}  // namespace marivelle
