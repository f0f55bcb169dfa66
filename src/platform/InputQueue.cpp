/*
 * Lets one finger at a time own the pointer and drops moves and lifts from the others. Input waits
 * in a queue that takeStep drains; that call is also the clock for resting, so it must run once
 * per step.
 */
#include "platform/InputQueue.h"

#include "platform/Game.h"

namespace marivelle {
namespace {

using Kind = PointerInput::Kind;

constexpr double tremble = 5;
// A finger that has dragged and then lain still for this long is a hand resting on the glass.
constexpr int restSteps = 2 * Game::stepsPerSecond;

bool isMove(const Event& event) {
    const auto* pointer = std::get_if<PointerInput>(&event);
    return pointer != nullptr && pointer->kind == Kind::move;
}

}  // namespace

void InputQueue::press(Finger finger, Point position) {
    if (touch_) {
        // A second finger takes over from one that has not dragged, or has rested for 120 steps.
        if (!owns(finger) && touch_->dragging && touch_->restingSteps < restSteps) return;
        cancel(touch_->finger);
    }
    touch_ = Touch{finger, position};
    queue(Kind::press, position);
}

void InputQueue::move(Finger finger, Point position) {
    if (!owns(finger)) return;
    // Straying over 5 units restarts the rest count from here; smaller moves leave it running.
    if (distance(position, touch_->restingAt) > tremble) touch_ = Touch{finger, position, 0, true};
    if (touch_->dragging) queueMove(position);
}

void InputQueue::release(Finger finger, Point position) {
    if (!owns(finger)) return;
    move(finger, position);
    touch_.reset();
    // Uses the last queued position, so a trembling tap lifts exactly where it was pressed.
    queue(Kind::release, position_);
}

void InputQueue::cancel(Finger finger) {
    if (!owns(finger)) return;
    touch_.reset();
    queue(Kind::cancel, position_);
}

void InputQueue::hover(Point position) {
    if (!touch_) queueMove(position);
}

void InputQueue::send(DeviceEvent event) {
    if (event == DeviceEvent::deactivate && touch_) cancel(touch_->finger);
    events_.emplace_back(event);
}

void InputQueue::queue(Kind kind, Point position) {
    position_ = position;
    events_.emplace_back(PointerInput{kind, position});
}

void InputQueue::queueMove(Point position) {
    if (position == position_) return;
    // Only a move at the very end is replaced, which keeps moves in order with presses and
    // releases.
    if (!events_.empty() && isMove(events_.back())) events_.pop_back();
    queue(Kind::move, position);
}

std::vector<Event> InputQueue::takeStep() {
    if (touch_) ++touch_->restingSteps;
    std::vector<Event> taken;
    bool moved = false;
    // Stops before a second move: of move, release, press, move, the last waits for the next step.
    for (; !events_.empty() && !(moved && isMove(events_.front())); events_.pop_front()) {
        moved = moved || isMove(events_.front());
        taken.push_back(events_.front());
    }
    return taken;
}

}  // namespace marivelle
