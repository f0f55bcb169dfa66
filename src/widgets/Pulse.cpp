/*
 * Keeps a clip pulsing with two tweens that set each other off: a finished grow starts the shrink,
 * and a finished shrink calls `grow` again. `takeOver` runs before each leg, so a waiting target
 * comes in only there.
 */
#include "widgets/Pulse.h"

namespace marivelle {

void Pulse::start(Clip& target) {
    phase_.cancel();
    next_.reset();
    if (target_ && target_.get() != &target) scope_.tween(*target_, shrinkSeconds_, {.scale = 1});
    target_ = target.share();
    grow();
}

void Pulse::handOver(Clip& target) {
    if (target_) next_ = target.share();
}

void Pulse::stop() {
    phase_.cancel();
    if (target_) target_->setScale(1);
    target_.reset();
    next_.reset();
}

void Pulse::grow() {
    takeOver();
    phase_ = scope_.tween(*target_, growSeconds_, {.scale = 1.1}).then([this] {
        takeOver();
        phase_ = scope_.tween(*target_, shrinkSeconds_, {.scale = 1}).then([this] { grow(); });
    });
}

void Pulse::takeOver() {
    if (next_) target_ = std::move(next_);
}

}  // namespace marivelle
