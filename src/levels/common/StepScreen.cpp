/*
 * Sets up the shared machinery on the screen's own clip and fits the art's buttons to the host's
 * layout.
 */
#include "levels/common/StepScreen.h"

namespace marivelle {

StepScreen::StepScreen(LevelScene& level, std::string_view symbol)
    : Screen(level.host(), level.clip(), symbol),
      level(level),
      hand(clip(), effects()),
      hints(clip(), host().gameData()),
      pulse(clip()),
      fx(*this, level),
      stopwatch(*this, level.symbol("TimerWatch")),
      rubSound(*this) {
    clip().name = symbol;
    if (Clip* next = clip().find("btnNext")) next->x = host().layout().nextPosX;
    if (Clip* prev = clip().find("btnPrev")) prev->x = host().layout().prevPosX;
}

void StepScreen::bringInBubble() {
    Clip& bubble = at("bubbleH");
    // The bubble is looked up at once, and only its move waits.
    scope.afterFrames(5, [&bubble] { bubble.moveTo({431.05, 222.25}); });
}

}  // namespace marivelle
