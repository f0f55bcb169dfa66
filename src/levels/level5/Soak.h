#pragma once

#include "levels/common/Stopwatch.h"
#include "levels/level5/SalonHand.h"
#include "scene/Screen.h"

namespace marivelle::level5 {

/// The hand's time in the water bowl, under a watch that stands still while the game is paused.
class Soak final : public View {
public:
    /// By the time of `over` the hand is wet and back on its cushion. The owner drops the soak there.
    Soak(const Screen& screen, SalonHand& hand, Action over);

private:
    Stopwatch watch_;
};

}  // namespace marivelle::level5
