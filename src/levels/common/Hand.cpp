#include "levels/common/Hand.h"

#include <string>

#include "stage/Stage.h"

namespace marivelle {

Clip& Hand::take(const Tool& tool, Clip* item) {
    drop();
    tool_ = &tool;
    clip_ = scope_.clip().add(tool.symbol).share();
    clip_->name = "dragObject";
    clip_->input = Input::off;
    if (tool.runs) clip_->gotoAndStop(2);
    if (tool.turn != 0) scope_.tween(*clip_, 0.5, {.rotation = tool.turn}, Ease::cubicOut);
    scope_.stage().startDrag(*clip_);
    if (!tool.sound.empty()) effects_(tool.sound);

    if (item != nullptr) {
        item_ = item->share();
        itemFrame_ = item->frame();
        if (tool.away == Away::nextFrame) item->nextFrame();
        if (tool.away == Away::blank) item->gotoAndStop("blank");
        if (tool.away == Away::hidden) item->visible = false;
    }
    return *clip_;
}

void Hand::flyHome(Action landed) {
    if (!working()) return;
    scope_.stage().stopDrag();
    if (tool_->runs) clip_->gotoAndStop(1);
    hush();
    constexpr double seconds = 0.4;
    if (tool_->shrinks) scope_.tween(*clip_, seconds, {.scale = 0.5, .alpha = 0.4});
    flight_ = scope_.tween(*clip_, seconds, {.x = tool_->home.x, .y = tool_->home.y, .rotation = 0})
                  .then([this, landed = std::move(landed)] {
                      if (tool_->hushesOnLanding) hush();
                      putAway();
                      if (landed) landed();
                  });
}

void Hand::hush() const {
    if (!tool_->sound.empty()) effects_("stop_" + std::string(tool_->sound));
}

void Hand::putAway() {
    restoreItem();
    drop();
}

void Hand::restoreItem() {
    if (!item_ || tool_->away == Away::unchanged) return;
    item_->visible = true;
    item_->gotoAndStop(itemFrame_);
}

void Hand::drop() {
    if (clip_) clip_->remove();
    flight_.cancel();
    tool_ = nullptr;
    clip_.reset();
    item_.reset();
    sticky = false;
}

}  // namespace marivelle
