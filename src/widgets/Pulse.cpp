#include "widgets/Pulse.h"

namespace marivelle {

void Pulse::start(Clip& target) {
    phase_.cancel();
    if (target_ && target_.get() != &target) scope_.tween(*target_, shrinkSeconds_, {.scale = 1});
    target_ = target.share();
    grow();
}

void Pulse::stop() {
    phase_.cancel();
    if (target_) target_->setScale(1);
    target_.reset();
}

void Pulse::grow() {
    phase_ = scope_.tween(*target_, growSeconds_, {.scale = 1.1}).then([this] {
        phase_ = scope_.tween(*target_, shrinkSeconds_, {.scale = 1}).then([this] { grow(); });
    });
}

}  // namespace marivelle
