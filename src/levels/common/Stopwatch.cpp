#include "levels/common/Stopwatch.h"

#include "levels/common/Tool.h"

namespace marivelle {
namespace {

// By value: the action may well start or dismiss the watch, which replaces the events.
void tell(Action action) {
    if (action) action();
}

}  // namespace

void Stopwatch::start(Events events, Point position) {
    scope_.cancelAll();
    if (watch_) watch_->remove();
    events_ = std::move(events);
    watch_ = scope_.clip().add(symbol_, position).share();
    watch_->name = "timerWatch";
    watch_->input = Input::off;
    if (motion_ == Motion::stands) return run();
    watch_->setScale(0);
    watch_->alpha = 0;
    scope_.tween(*watch_, 0.5, {.scale = 1.5, .alpha = 1}, Ease::backOut).then([this] { run(); });
}

void Stopwatch::run() {
    watch_->gotoAndPlay(2);
    screen_.playEffects(clockLoop.play);
    scope_.beforeEachFrame([this] { screen_.host().paused() ? watch_->stop() : watch_->play(); });
    scope_.onCue(*watch_, "due", [this](Clip&) { tell(events_.due); });
    scope_.onCue(*watch_, "over", [this](Clip&) {
        Action over = events_.over;
        leave();
        tell(std::move(over));
    });
}

void Stopwatch::dismiss() {
    events_ = {};
    if (watch_) leave();
}

void Stopwatch::leave() {
    // This ends an entrance too, which would start the ticking after it has been stopped.
    scope_.cancelAll();
    screen_.playEffects(clockLoop.stop);
    watch_->stop();
    if (motion_ == Motion::stands) return vanish();
    scope_.tween(*watch_, 0.5, {.scale = 0}, Ease::backIn).then([this] { vanish(); });
}

void Stopwatch::vanish() {
    watch_->remove();
    watch_.reset();
    tell(events_.gone);
}

}  // namespace marivelle
