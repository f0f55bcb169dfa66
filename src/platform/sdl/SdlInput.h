#pragma once

#include <SDL.h>

#include "platform/InputQueue.h"
#include "platform/Video.h"

namespace marivelle {

/// Reads SDL's touch, mouse, key and lifecycle events into an input queue.
class SdlInput final {
public:
    /// The game starts with one activation.
    SdlInput() { setActive(true); }

    /// `window` is the window's size in the units of mouse positions.
    void read(const SDL_Event& event, Size window);
    std::vector<Event> takeStep() { return queue_.takeStep(); }

private:
    void readFinger(const SDL_TouchFingerEvent& event, Size window);
    void readButton(const SDL_MouseButtonEvent& event, Size window);
    void readMotion(const SDL_MouseMotionEvent& event, Size window);
    void readKey(const SDL_KeyboardEvent& event);
    void press(InputQueue::Finger finger, Point position);
    void setActive(bool active);

    InputQueue queue_;
    bool active_ = false;
};

}  // namespace marivelle
