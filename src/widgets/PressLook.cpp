/*
 * Shrinks and darkens a listed button while it is held. `pressed_` carries it from the press to
 * whichever comes first, `release` or `reset`, and both let go of it. The first eases the look
 * back, the second restores it at once.
 */
#include "widgets/PressLook.h"

#include <algorithm>

#include "stage/Stage.h"

namespace marivelle {
namespace {

constexpr double seconds = 0.2;

}  // namespace

PressLook::PressLook(Clip& screen, std::vector<std::string> buttons)
    : scope_(screen), buttons_(std::move(buttons)) {
    scope_.onPress([this](const PointerEvent& event) {
        if (std::ranges::find(buttons_, event.name()) != buttons_.end()) press(event.target);
    });
    // One lift may reach both release handlers; the second finds `pressed_` empty and does
    // nothing.
    scope_.onRelease([this](const PointerEvent&) { release(); });
    // A finger that slides off the screen, onto the HUD say, must not leave the button dark.
    scope_.on(screen.stage().root(), PointerAction::release, [this](const PointerEvent&) { release(); });
}

void PressLook::press(Clip& button) {
    pressed_ = button.share();
    scope_.tween(button, seconds, {.scale = 0.95, .tint = Tint{0x000000, 0.3}});
}

void PressLook::release() {
    // Goes back to scale 1 and no tint whatever the button had before, so listed buttons should
    // rest at those.
    if (pressed_) scope_.tween(*pressed_, seconds, {.scale = 1, .tint = Tint{}});
    pressed_.reset();
}

void PressLook::reset() {
    if (!pressed_) return;
    // Stopping leaves the values midway, so they are set by hand afterwards; a tween still running
    // would overwrite them.
    scope_.stage().stopTweens(*pressed_);
    pressed_->setScale(1);
    pressed_->tint = {};
    pressed_.reset();
}

}  // namespace marivelle
