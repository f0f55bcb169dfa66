#pragma once

#include "levels/common/Effects.h"
#include "levels/common/Hand.h"
#include "levels/common/Hints.h"
#include "levels/common/LevelScene.h"
#include "levels/common/Rubbing.h"
#include "levels/common/Stopwatch.h"
#include "widgets/Pulse.h"

namespace marivelle {

/// A screen on which the child works: a step of a level, or a mini game. It holds the machinery that they all
/// share, in the open, for the screen's rules to use.
class StepScreen : public Screen {
public:
    using View::at;
    using View::scope;

    LevelScene& level;
    Hand hand;
    Hints hints;
    Pulse pulse;  ///< On whatever is to be used next.
    Effects fx;
    Stopwatch stopwatch;
    MoveCounter moveCntr;
    RubSound rubSound;

protected:
    /// Also moves the art's `btnNext` and `btnPrev`, where it has them, to the edges of the screen.
    StepScreen(LevelScene& level, std::string_view symbol);
    /// Brings the art's hint bubble `bubbleH` in with the first action, five frames on. A screen that does
    /// not call it leaves the bubble where the art puts it.
    void bringInBubble();
};

}  // namespace marivelle
