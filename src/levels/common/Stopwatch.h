#pragma once

#include <string>

#include "scene/Screen.h"

namespace marivelle {

/// The ticking watch of a step that takes time. It stands still while the game is paused. Its art cues "due"
/// when the work is done and "over" on its last frame.
class Stopwatch final {
public:
    struct Events {
        Action due;
        Action over;  ///< It starts to leave.
        Action gone;
    };

    /// Whether it grows in and shrinks away, or stands there from its first tick and goes at once when its
    /// time is over, before `over` is told.
    enum class Motion { comesAndGoes, stands };

    Stopwatch(const Screen& screen, std::string symbol, Motion motion = Motion::comesAndGoes)
        : screen_(screen), scope_(screen.clip()), symbol_(std::move(symbol)), motion_(motion) {}

    void start(Events events, Point position = {55.8, 186.75});
    /// Sends it away at any point of its run, with none of its events.
    void dismiss();
    /// From its entrance to the end of its exit.
    bool shown() const { return watch_ != nullptr; }

private:
    void run();
    void leave();
    void vanish();

    const Screen& screen_;
    Scope scope_;
    std::string symbol_;
    Motion motion_;
    ClipPtr watch_;
    Events events_;
};

}  // namespace marivelle
