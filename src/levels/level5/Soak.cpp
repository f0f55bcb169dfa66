#include "levels/level5/Soak.h"

namespace marivelle::level5 {

Soak::Soak(const Screen& screen, SalonHand& hand, Action over) : View(screen.clip()) {
    Clip& underHand = screen.clip().at("soak");
    underHand.add("WoodenBoard_Level5B");
    underHand.add("WaterBowl_Level5B");
    hand.putInBowl();
    clip().add("Water_Level5B", {hand.isRight() ? 486.2 : 0, 0}).scaleX = hand.mirror();

    Clip& watch = clip().add("TimerWatch_Level5", {80, 220});
    watch.name = "timerWatch";
    watch.gotoAndPlay(2);
    screen.playEffects("clock_tick");
    scope.beforeEachFrame([&screen, &watch] { screen.host().paused() ? watch.stop() : watch.play(); });
    scope.onceCue(watch, "over", [&screen, &hand, &underHand, over = std::move(over)] {
        screen.playEffects("stop_clock_tick");
        screen.playEffects("activity_completed");
        underHand.clear();
        hand.look.wet = true;
        for (Nail& nail : hand.look.nails) nail.water = true;
        hand.show();
        hand.putOnCushion();
        over();
    });
}

}  // namespace marivelle::level5
