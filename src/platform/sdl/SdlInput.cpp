/*
 * Turns SDL events into presses, moves, releases, hovers and device events on one queue. Positions
 * are first converted from window units to the stage, then either tested against the bleed area,
 * for a press, or clamped to it, for everything else. The mouse goes through the same queue as
 * touches, as one more finger. Activation is tracked in a flag, because several SDL events can
 * report the same change.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Viewport.h"

namespace marivelle {
namespace {

// The lowest value of the type serves as the mouse's finger, to keep it apart from the ids SDL
// gives to touches.
constexpr InputQueue::Finger mouse = std::numeric_limits<InputQueue::Finger>::min();

Point onStage(double x, double y, Size window) {
    return Viewport(window).toStage({x, y});
}

/// A drag may leave the picture, but what it carries stays in sight.
Point heldInside(Point position) {
    return {std::clamp(position.x, bleedArea.x, bleedArea.right()),
            std::clamp(position.y, bleedArea.y, bleedArea.bottom())};
}

}  // namespace

void SdlInput::read(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return readFinger(event.tfinger, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return readButton(event.button, window);
        case SDL_MOUSEMOTION:
            return readMotion(event.motion, window);
        case SDL_KEYDOWN:
            return readKey(event.key);
        case SDL_APP_WILLENTERBACKGROUND:
            return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            return;
        default:
            return;
    }
}

// SDL repeats touches as mouse events and, on phones, the mouse as touches. Each is read once, as itself.
void SdlInput::readFinger(const SDL_TouchFingerEvent& event, Size window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives a touch as a fraction of the window, so 0.5 in a window 400 wide becomes 200, the
    // unit that mouse events already use.
    const Point position = onStage(double{event.x} * window.width, double{event.y} * window.height, window);
    if (event.type == SDL_FINGERDOWN) press(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) queue_.move(event.fingerId, heldInside(position));
    if (event.type == SDL_FINGERUP) queue_.release(event.fingerId, heldInside(position));
}

void SdlInput::readButton(const SDL_MouseButtonEvent& event, Size window) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Point position = onStage(event.x, event.y, window);
    // A press is passed on unclamped, since clamping would bring one from outside to the edge of
    // the bleed and hide that it should be dropped.
    event.type == SDL_MOUSEBUTTONDOWN ? press(mouse, position) : queue_.release(mouse, heldInside(position));
}

void SdlInput::readMotion(const SDL_MouseMotionEvent& event, Size window) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Point position = heldInside(onStage(event.x, event.y, window));
    // Sent whether or not a button is down; the hover follows with the same position.
    queue_.move(mouse, position);
    queue_.hover(position);
}

void SdlInput::readKey(const SDL_KeyboardEvent& event) {
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    // Holding the key down makes SDL repeat it, and only the first event counts as a step back.
    if (isBack && event.repeat == 0) queue_.send(DeviceEvent::back);
}

void SdlInput::press(InputQueue::Finger finger, Point position) {
    // Things are parked beyond the bleed, where they must not be pressed unseen.
    if (bleedArea.contains(position)) queue_.press(finger, position);
}

void SdlInput::setActive(bool active) {
    // The exchange stores the new state and yields the old one, so a repeat sends nothing: after a
    // lost focus, going to the background adds no second deactivation.
    if (std::exchange(active_, active) != active)
        queue_.send(active ? DeviceEvent::activate : DeviceEvent::deactivate);
}

}  // namespace marivelle
