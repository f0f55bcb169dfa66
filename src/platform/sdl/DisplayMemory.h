#pragma once

#include <functional>
#include <optional>

#include "platform/sdl/Handles.h"

namespace marivelle {

/// Tells whether the display still shows the frame last drawn on it, so that the next one can be drawn there
/// where it differs. Only the window's own surface can tell: one whose swap leaves the pixels as they were,
/// one that is never swapped (as with no display at all), or one that says at each frame how many frames old
/// its pixels are. Wherever it cannot be asked, or an answer fails, the display keeps nothing.
class DisplayMemory final {
public:
    explicit DisplayMemory(SDL_Renderer* renderer);
    /// One that keeps nothing, whatever the display does.
    DisplayMemory() = default;

    /// Whether any frame may be kept.
    bool mayKeep() const { return kind_ != Kind::never; }
    /// Whether the display shows what was drawn on it last; ask before drawing. A display that turns out to
    /// cycle through more than one buffer keeps no frame from then on.
    bool keepsLast();

private:
    enum class Kind { never, always, byAge };

    SDL_Renderer* renderer_ = nullptr;
    void* context_ = nullptr;
    Kind kind_ = Kind::never;
    /// How many frames old the surface's pixels are, if it can say: 1 for the frame drawn last, 0 for none.
    std::function<std::optional<int>()> age_;
};

}  // namespace marivelle
