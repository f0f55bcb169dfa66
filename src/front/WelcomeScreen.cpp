/*
 * Plays the title's intro and answers its buttons. The intro is a chain: the title drops, Play
 * pops up, then the rating button slides in with the sparks and its sign swings out. Presses and
 * releases are handled from the start: a press may close the settings panel, and a release acts on
 * the button's name. settingOptions_ stays set until the panel has slid out, and the handlers test
 * it to learn whether a panel exists.
 */
#include "front/WelcomeScreen.h"

#include <array>

namespace marivelle::front {
namespace {

constexpr double hop = 0.3;  // Seconds for each step of the intro.

constexpr Emitter sparks{.symbol = "Spark2_Welcome",
                         .perFrame = 2,
                         .cap = 70,
                         .x = {0, 500},
                         .y = {600, 800},
                         .xVel = {-1, 1},
                         .yVel = {-1, 1},
                         .drag = 0.3,
                         .gravity = {-3, 3}};

struct PopupButton {
    std::string_view name;
    SceneState popup;
};

constexpr auto popupButtons = std::to_array<PopupButton>({{"btnCredits", SceneState::credits},
                                                          {"btnInstructions", SceneState::instructions},
                                                          {"btnParents", SceneState::parents}});

}  // namespace

WelcomeScreen::WelcomeScreen(SceneHost& host, Clip& parent, std::function<void(SceneState)> openPopup)
    : Screen(host, parent, "WelcomeScreen"),
      openPopup_(std::move(openPopup)),
      pressLook_(clip(), {"btnPlay", "btnMoreGames", "btnRateUs", "btnSettings", "btnCredits",
                          "btnInstructions", "btnParents", "soundBn", "soundBnEffects"}),
      pulse_(clip()),
      sparks_(clip(), random()) {
    // Both stay hidden until their step of the intro: Play until popPlay, the sign until
    // swingSign.
    at("btnPlay").visible = false;
    at("btnRateUs.pannel").visible = false;
    scope.afterFrames(15, [this] { dropTitle(); });
    scope.onPress([this](const PointerEvent& event) { onPress(event); });
    scope.onRelease([this](const PointerEvent& event) { onRelease(event); });
}

void WelcomeScreen::dropTitle() {
    playEffects("appear1");
    scope.tween(at("title"), hop, {.y = 167}, Ease::backOut).then([this] { popPlay(); });
}

void WelcomeScreen::popPlay() {
    scope.tween(at("btnSettings"), hop, {.x = host().layout().settingPosX}, Ease::backOut);
    Clip& play = at("btnPlay");
    play.visible = true;
    play.setScale(3);
    scope.tween(play, hop, {.scale = 1}, Ease::backOut);
    playEffects("appear2");
    // By the clock and not by that tween, which a touch can take over.
    scope.after(hop, [this] { bringRateUs(); });
}

void WelcomeScreen::bringRateUs() {
    // Stays registered for as long as the scope lasts, so this step must run only once, or the
    // sparks would double.
    scope.everyFrame([this] { sparks_.emit(sparks); });
    scope.tween(at("btnRateUs"), hop, {.x = host().layout().rateUsPosX}, Ease::backOut).then([this] {
        swingSign();
    });
    scope.afterFrames(20, [this] { pulse_.start(at("btnPlay")); });
}

void WelcomeScreen::swingSign() {
    Clip& sign = at("btnRateUs.pannel");
    sign.visible = true;
    playEffects("appear3");
    scope.tween(sign, 1, {.x = -29.25, .y = -0.45, .rotation = 90}, Ease::bounceOut);
}

void WelcomeScreen::onPress(const PointerEvent& event) {
    // Only direct children of the panel count. A press on its bare background has the panel itself
    // as target, whose parent is the title, so it closes the panel like a press elsewhere.
    const bool onPanelButton = settingOptions_ && event.target.parent() == &settingOptions_->clip();
    if (!onPanelButton) closeSettings();
}

void WelcomeScreen::onRelease(const PointerEvent& event) {
    // Restarted wherever the finger lifts, because a press on Play takes over the scale that the
    // pulse drives.
    pulse_.start(at("btnPlay"));
    const std::string& name = event.name();
    if (name == "btnPlay") host().loadRequiredGame(SceneKey::LevelSelection);
    if (name == "btnMoreGames") host().links().openAPKMoreGames();
    // A quick tap on this button while the panel is open just closes it: the press starts the 0.3
    // second slide, and the release still finds the panel there.
    if (name == "btnSettings" && !settingOptions_) settingOptions_ = makeView<SettingOptions>(host(), clip());
    if (name == "btnRateUs") {
        playEffects("click");
        host().links().getGameLink(ownProductKey);
    }
    for (const PopupButton& button : popupButtons) {
        if (name != button.name) continue;
        playEffects("click");
        // The press left the panel open, as these buttons sit on it, so it is closed here.
        closeSettings();
        openPopup_(button.popup);
    }
}

void WelcomeScreen::closeSettings() {
    if (settingOptions_) settingOptions_->slideOut([this] { settingOptions_.reset(); });
}

}  // namespace marivelle::front
