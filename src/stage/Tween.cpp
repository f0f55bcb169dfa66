/*
 * Moves a node's pose and tint from where they are to set end values, one step at a time. A job
 * collects its channels when made, reads their start values on the first step after its delay, and
 * writes blended values on each step from then on. The last step only marks it as arrived;
 * `complete` must follow to end it and run `onEnd`. A newer job on the same node takes channels
 * away through `yieldTo`.
 */
#include "stage/Tween.h"

#include <algorithm>
#include <cmath>

namespace marivelle {
namespace {

// So that 0.3 s is 18 steps, however 0.3 was rounded.
constexpr double tolerance = 1e-9;

Tint between(Tint from, Tint to, double t) {
    // A tint of amount 0 has no colour of its own to fade from or to.
    if (from.amount == 0) from.colour = to.colour;
    if (to.amount == 0) to.colour = from.colour;
    Colour colour = 0;
    for (const unsigned shift : {16U, 8U, 0U}) {
        const double channel = std::lerp((from.colour >> shift) & 0xFFU, (to.colour >> shift) & 0xFFU, t);
        // An ease may overshoot, and a channel beyond 0 to 255 would spill into its neighbours.
        colour |= static_cast<Colour>(std::lround(std::clamp(channel, 0.0, 255.0))) << shift;
    }
    return {colour, std::lerp(from.amount, to.amount, t)};
}

}  // namespace

// The node must already be owned by a shared_ptr, and the job keeps it alive.
TweenJob::TweenJob(Node& node, double seconds, const To& to, Ease ease)
    : node_(node.shared_from_this()), seconds_(seconds), ease_(ease), tintTo_(to.tint) {
    const auto add = [this](double Pose::*field, std::optional<double> value) {
        if (value) channels_.push_back({field, *value});
    };
    add(&Pose::x, to.x);
    add(&Pose::y, to.y);
    // An axis's own value goes before the common one: scale 1 with scaleX 2 ends at 2 by 1.
    add(&Pose::scaleX, to.scaleX ? to.scaleX : to.scale);
    add(&Pose::scaleY, to.scaleY ? to.scaleY : to.scale);
    add(&Pose::rotation, to.rotation);
    add(&Pose::alpha, to.alpha);
}

TweenJob::TweenJob(Node& node, const Throw& flick)
    : node_(node.shared_from_this()),
      seconds_(std::clamp(std::abs(flick.velocity) / flick.resistance, flick.minSeconds, flick.maxSeconds)),
      ease_(flick.ease) {
    // The distance, per second of its duration, for which the curve sets off at the finger's speed.
    constexpr double instant = 0.01;
    const double pace = flick.velocity * instant / eased(ease_, instant);
    const auto reach = [&] { return pace * seconds_; };

    // Say y is 0, the pace 300 and the duration 5 s: the throw would reach 1500. With a max of 600
    // it rests there, meets the limit after 2 s and, with 1 s of overshoot, lasts 3 s.
    const double free = node.y + reach();
    const double rest = std::clamp(free, flick.min, std::max(flick.min, flick.max));
    if (rest != free) {
        // Already past the limit and heading away, the quotient is negative and counts as 0.
        const double toLimit = pace != 0 ? std::max(0.0, (rest - node.y) / pace) : 0;
        seconds_ = std::max(flick.minSeconds, std::min(seconds_, toLimit + flick.overshootSeconds));
    }
    // Taken again because the duration may have been cut: 900 in the example above. `apply` needs
    // it to set off at the finger's speed although the channel ends at 600.
    momentum_ = reach();
    channels_.push_back({&Pose::y, rest});
}

void TweenJob::yieldTo(const TweenJob& newer) {
    // A job that has arrived gives up nothing, so its completion still runs. Timers have no node
    // and never yield.
    if (!node_ || node_ != newer.node_ || arrived_) return;
    for (const Channel& taken : newer.channels_) {
        std::erase_if(channels_, [&taken](const Channel& channel) { return channel.field == taken.field; });
    }
    if (newer.tintTo_) tintTo_.reset();
    if (channels_.empty() && !tintTo_) ended = true;
}

void TweenJob::step() {
    const double elapsed = static_cast<double>(++steps_) / stepsPerSecond - delaySeconds;
    // A delay of 0.5 s uses up 30 steps, and the 31st is the first to move anything.
    if (elapsed < tolerance) return;
    if (!begun_) begin();
    arrived_ = elapsed >= seconds_ - tolerance;
    // Arrival passes exactly 1, which lands on the end values and spares a job of 0 s the
    // division.
    apply(arrived_ ? 1 : eased(ease_, elapsed / seconds_));
}

void TweenJob::complete() {
    if (!arrived_) return;
    ended = true;
    if (onEnd) onEnd();
}

void TweenJob::begin() {
    begun_ = true;
    // Read now and not at construction, so a delayed tween sets off from wherever the node has got
    // to.
    for (Channel& channel : channels_) channel.from = (*node_).*channel.field;
    if (tintTo_) tintFrom_ = node_->tint;
}

void TweenJob::apply(double progress) {
    for (const Channel& channel : channels_) {
        // A throw's momentum carries it off the straight way, and is spent by the end.
        const double swing =
            momentum_ ? (*momentum_ - (channel.to - channel.from)) * progress * (1 - progress) : 0;
        (*node_).*channel.field = std::lerp(channel.from, channel.to, progress) + swing;
    }
    if (tintTo_) node_->tint = between(tintFrom_, *tintTo_, progress);
}

Tween Tween::then(Action action) const {
    // On an empty handle or one whose job is gone this does nothing. A second call replaces the
    // first action.
    if (const auto job = tween_.lock()) job->onEnd = std::move(action);
    return *this;
}

Tween Tween::delay(double seconds) const {
    if (const auto job = tween_.lock()) job->delaySeconds = seconds;
    return *this;
}

}  // namespace marivelle
