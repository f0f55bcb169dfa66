#pragma once

#include <cstdint>
#include <string_view>

#include "scene/Screen.h"
#include "stage/Stage.h"

namespace marivelle {

/// Paces a rule by the pointer's moves, so that rubbing is work and holding still is not.
class MoveCounter final {
public:
    /// Counts one move, and is true on each `period`th.
    bool every(int period) { return every(period, true); }
    /// The same while `ready`. Until then it only counts, so a count that has run past the period gives the
    /// step on the first move that is ready, as a count left by another tool does.
    bool every(int period, bool ready) {
        if (++moves_ < period || !ready) return false;
        reset();
        return true;
    }

    void reset() { moves_ = 0; }

private:
    int moves_ = 0;
};

/// Plays a sound that is asked for on every move no more often than it takes to be heard.
class RubSound final {
public:
    explicit RubSound(const Screen& screen) : screen_(screen) {}

    void play(std::string_view effect = "rub") {
        const std::int64_t now = screen_.stage().milliseconds();
        if (now < quietUntil_) return;
        quietUntil_ = now + gapMilliseconds;
        screen_.playEffects(effect);
    }

private:
    static constexpr int gapMilliseconds = 400;

    const Screen& screen_;
    std::int64_t quietUntil_ = 0;
};

}  // namespace marivelle
