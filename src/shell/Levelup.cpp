/*
 * Plays the level-complete screen as a chain of steps, each started by the one before: the banner
 * drops after five frames, its landing brings on the glow, the sparks and the first button, and
 * the last button starts the box wobbling. A release then either leaves the screen or pays the
 * reward. The coin flight belongs to the caller, so it is rewound here and cut short on leaving.
 */
#include "shell/Levelup.h"

#include <algorithm>
#include <array>
#include <limits>

#include "shell/Sparks.h"

namespace marivelle {
namespace {

constexpr int coinReward = 20;
constexpr int diamondReward = 10;

/// In the order in which they pop up.
constexpr std::array buttons{"btnHomeL", "btnReplayL", "btnNextL"};

// Stops at the largest value and cannot overflow, as the total is lowered before the reward is
// added. With 5 left to the maximum and a reward of 20, it first drops to the maximum less 20,
// then lands on the maximum.
void addTo(std::int32_t& total, int reward) {
    total = std::min(total, std::numeric_limits<std::int32_t>::max() - reward) + reward;
}

}  // namespace

Levelup::Levelup(SceneHost& host, Clip& parent, CoinFlight& flight, Exits exits)
    : Screen(host, parent, "Levelup"),
      flight_(flight),
      exits_(std::move(exits)),
      pressLook_(clip(), {buttons.begin(), buttons.end()}),
      sparks_(clip(), random()),
      glow_(at("circleMC")) {
    // The counter still stands at 100 after an earlier Home or Replay, which would end the next
    // flight on its first frame.
    flight_.rewind();
    for (const char* button : buttons) at(button).setScale(0);
    glow_.visible = false;
    glow_.stop();

    scope.everyFrame([this] { glow_.rotation += 1; });
    scope.afterFrames(5, [this] { dropBanner(); });
    scope.onRelease([this](const PointerEvent& event) { onRelease(event.name()); });
    playEffects("endSparkle");
}

void Levelup::dropBanner() {
    playEffects("levelUpAppear");
    scope.tween(at("levelupMC"), 0.5, {.y = 268}, Ease::bounceOut).then([this] { celebrate(); });
}

void Levelup::celebrate() {
    glow_.visible = true;
    glow_.alpha = 0;
    glow_.play();
    scope.tween(glow_, 0.5, {.alpha = 1});
    popUp(0);

    for (const char* name : {"btnHomeL", "btnNextL", "btnReplayL", "levelupMC", "coin1"}) {
        if (Clip* const part = clip().find(name)) part->raise();
    }
    scope.everyFrame([this] { sparks_.emit(driftingSparks(500, 100)); });
}

// A press takes over a button's scale, so the next button waits on a timer and not on that tween.
void Levelup::popUp(std::size_t button) {
    // Past the last button the chain goes over to the wobble, about 0.3 + 0.2 + 0.2 = 0.7 seconds
    // after the first button began.
    if (button == buttons.size()) return wobble(true);
    const double seconds = button == 0 ? 0.3 : 0.2;
    playEffects("levelupBtns");
    scope.tween(at(buttons.at(button)), seconds, {.scale = 1}, Ease::backOut);
    scope.after(seconds, [this, button] { popUp(button + 1); });
}

// Each tween starts its opposite when it ends, so the box widens for a second and narrows for a
// second, over and over.
void Levelup::wobble(bool outwards) {
    scope.tween(at("box"), 1, {.scaleX = outwards ? 1.05 : 1}).then([this, outwards] { wobble(!outwards); });
}

void Levelup::onRelease(const std::string& name) {
    if (name == "btnHomeL") {
        leave();
        host().loadRequiredGame(SceneKey::Welcome);
    } else if (name == "btnReplayL") {
        leave();
        exits_.replay();
    } else if (name == "btnNextL") {
        payReward();
    }
}

// Comes before the load or the replay, because a screen's sounds are mute once it is off the
// stage. After Next, it also ends the running flight early.
void Levelup::leave() {
    flight_.cutShort();
    playEffects("stopEndSparkle");
    playEffects("click");
}

// Saved at once: the player may leave before the first coin lands.
void Levelup::payReward() {
    GameData& data = host().gameData();
    addTo(data.Total_Coins, coinReward);
    addTo(data.Total_Diamonds, diamondReward);
    data.updateSharedObject();
    // A second release would pay the reward again.
    at("btnNextL").input = Input::off;
    flight_.start(exits_.flown);
}

}  // namespace marivelle
