/*
 * Puts the hand in the bowl and starts the watch; when the time is over it wets the hand and all
 * its nails, redraws them and lays the hand back on the cushion.
 */
#include "levels/level5/Soak.h"

namespace marivelle::level5 {

Soak::Soak(const Screen& screen, SalonHand& hand, Action over)
    : View(screen.clip()), watch_(screen, "TimerWatch_Level5", Stopwatch::Motion::stands) {
    Clip& underHand = screen.clip().at("soak");
    underHand.add("WoodenBoard_Level5B");
    underHand.add("WaterBowl_Level5B");
    hand.putInBowl();
    clip().add("Water_Level5B", {hand.isRight() ? 486.2 : 0, 0}).scaleX = hand.mirror();

    watch_.start({.over =
                      [&screen, &hand, &underHand, over = std::move(over)] {
                          screen.playEffects("activity_completed");
                          // The board and the bowl hang in the screen's clip, not in the soak's
                          // own, so they are cleared here explicitly.
                          underHand.clear();
                          hand.look.wet = true;
                          for (Nail& nail : hand.look.nails) nail.water = true;
                          hand.show();
                          hand.putOnCushion();
                          // This comes last because the owner drops the soak, and the watch with
                          // it, during the call.
                          over();
                      }},
                 {80, 220});
}

}  // namespace marivelle::level5
