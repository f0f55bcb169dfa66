#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Events.h"

namespace marivelle {

/// Turns any number of fingers and a mouse into the game's one pointer, and evens out its moves. Rubbing and
/// the tap tests count moves, so there is at most one a step, none of no length, and none until the pointer
/// has left a small circle round its press: a trembling finger still taps, and a fast mouse rubs no faster.
class InputQueue final {
public:
    /// Tells the fingers and the mouse apart.
    using Finger = std::int64_t;

    void press(Finger finger, Point position);
    void move(Finger finger, Point position);
    void release(Finger finger, Point position);
    void cancel(Finger finger);
    /// A mouse moving with no button down.
    void hover(Point position);
    /// A deactivation also ends the press.
    void send(DeviceEvent event);

    /// What the game is to hear before its next step.
    std::vector<Event> takeStep();

private:
    struct Touch {
        Finger finger;
        Point restingAt;  ///< Where it was pressed, or last came to rest.
        int restingSteps = 0;
        bool dragging = false;
    };

    bool owns(Finger finger) const { return touch_ && touch_->finger == finger; }
    void queue(PointerInput::Kind kind, Point position);
    void queueMove(Point position);

    std::optional<Touch> touch_;
    Point position_;  ///< The last that was queued.
    std::deque<Event> events_;
};

}  // namespace marivelle
