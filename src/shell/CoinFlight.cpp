/*
 * Sends up waves of icons from a frame task, and clears them away when the last have had time to
 * land. The frame counter alone steers a flight: waves leave on frames 4, 8 and so on to 60, and
 * frame 70 ends it.
 */
#include "shell/CoinFlight.h"

namespace marivelle {
namespace {

constexpr Point source{244.4, 314.95};
constexpr int framesPerWave = 4;
constexpr int lastWaveFrame = 60;
constexpr int endFrame = 70;

}  // namespace

void CoinFlight::start(Action ended) {
    ended_ = std::move(ended);
    ticking_ = scope_.everyFrame([this] { onFrame(); });
    host_.playEffects("coinTravel");
}

void CoinFlight::onFrame() {
    // `cutShort` sets the counter to 100, so the next frame counts 101 and ends here without
    // another wave.
    if (++endCntr_ >= endFrame) {
        end();
    } else if (endCntr_ % framesPerWave == 0 && endCntr_ <= lastWaveFrame) {
        launchWave();
    }
}

void CoinFlight::launchWave() {
    for (int pair = 0; pair < 2; ++pair) {
        launch("Coin_Bonus", "c1", 118.95, 0.4).then([this] { hud_.updateHud(); });
        launch("Diamond_Bonus", "d1", 118.3, 0.46);
    }
}

Tween CoinFlight::launch(std::string_view symbol, std::string_view counter, double y, double scale) {
    Clip& icon = scope_.clip().add(symbol, source);
    icon.input = Input::off;
    icons_.push_back(icon.share());
    // The bar is shifted to suit the screen's aspect, so x is looked up at launch.
    const double x = hud_.clip().at(counter).toStage().x;
    return scope_.tween(icon, 1, {.x = x, .y = y, .scale = scale}, Ease::cubicOut);
}

// Tweens run on, so the HUD still learns the new totals when a replay has cut the flight short.
void CoinFlight::end() {
    ticking_.cancel();
    for (const ClipPtr& icon : icons_) icon->remove();
    icons_.clear();
    host_.playEffects("stopCoinTravel");
    ended_();
}

}  // namespace marivelle
