/*
 * Takes input and device events through handle and time through step, and passes them to the
 * stage, the sound desk or the scene that the router holds. A scene change goes through
 * loadRequiredGame, which clears the old scene and what lay over it before the router loads the
 * next; onSceneStarted then picks the music. The popups are owned members whose presence is the
 * state: GameState, the back key and pausing test these pointers.
 */
#include "shell/Shell.h"

#include <array>

#include "shell/StartUp.h"

namespace marivelle {

std::string_view nameOf(ShellState state) {
    // The enumerator's value is the index, so both lists must keep the same order: pause is 3 in
    // each. A value beyond the list makes at() throw.
    constexpr std::array names{"preloader", "menu", "play", "pause", "levelUp", "exitscreen"};
    return names.at(static_cast<std::size_t>(state));
}

// Members are made in the order of their declaration, so the stage and its Main clip exist before
// the views that go on them. The HUD's callback names flight_, which is made after hud_, so it
// must not run while the HUD is being built.
Shell::Shell(const Platform& platform, Setup setup)
    : platform_(platform),
      random_(setup.seed),
      layout_(layoutFor(platform.device.screenResolution())),
      gameData_(platform.storage, setup.settings.version),
      links_(platform.device, setup.settings.links),
      packages_(stage_, platform.video, std::move(setup.packages)),
      sound_(platform.audio, random_),
      clip_(stage_.root().add("Main")),
      splash_(clip_, [this] { loadRequiredGame(SceneKey::Welcome); }),
      hud_(*this, clip_.at("hud"), [this] { flight_.cutShort(); }),
      flight_(*this, clip_, hud_),
      router_(*this, clip_, packages_, std::move(setup.scenes), [this] { onSceneStarted(); }) {
    platform.video.requestLowQuality();
    startDeviceServices(platform.device, setup.settings);
    if (const auto portal = portalCodeOf(setup.settings.osType)) links_.setPortal(*portal);
    writeDiagnostics();
}

// The art hides these. They give the screen as it lies on its side.
void Shell::writeDiagnostics() {
    const Size screen = platform_.device.screenResolution();
    clip_.textAt("wTxt").setText("Width : " + std::to_string(screen.height));
    clip_.textAt("hTxt").setText("Height : " + std::to_string(screen.width));
    clip_.textAt("fTxt").setText("Frame Rate : " + std::to_string(Stage::framesPerSecond));
}

// The order decides where conditions overlap: the level-complete screen lies over a scene whose
// key is still set, and has to be reported as levelUp, not play.
ShellState Shell::GameState() const {
    if (!router_.key()) return ShellState::preloader;
    if (levelup_) return ShellState::levelUp;
    if (pauseScreen_) return ShellState::pause;
    if (exitScreen_) return ShellState::exitscreen;
    return router_.key() == SceneKey::Welcome ? ShellState::menu : ShellState::play;
}

// Time and input

void Shell::step() {
    platform_.audio.advance(1.0 / stepsPerSecond);
    stage_.step();
}

DrawList Shell::drawList() const {
    DrawList list;
    stage_.draw(list);
    return list;
}

void Shell::handle(const Event& event) {
    stage_.asEvent([&] { std::visit([this](const auto& which) { on(which); }, event); });
}

void Shell::on(const PointerInput& pointer) {
    switch (pointer.kind) {
        case PointerInput::Kind::press:
            return stage_.press(pointer.position);
        case PointerInput::Kind::move:
            return stage_.move(pointer.position);
        case PointerInput::Kind::release:
            return stage_.release(pointer.position);
        case PointerInput::Kind::cancel:
            return stage_.cancelPress();
    }
}

void Shell::on(DeviceEvent event) {
    switch (event) {
        case DeviceEvent::back:
            return onBackPressed();
        case DeviceEvent::activate:
            return handleActive();
        case DeviceEvent::deactivate:
            return handleDeactive();
    }
}

// The back key and interruptions

void Shell::onBackPressed() {
    if (levelup_ || exitScreen_) return;
    if (LoadedScene* const scene = router_.scene()) return backInScene(*scene);
    // Without a scene the key counts only once the router has failed. It then closes the game if
    // the welcome scene was the one asked for, and otherwise falls back to that scene.
    if (!router_.failed()) return;
    if (router_.key() == SceneKey::Welcome) {
        closed_ = true;
    } else {
        loadRequiredGame(SceneKey::Welcome);
    }
}

void Shell::backInScene(LoadedScene& scene) {
    switch (scene.GameStateG) {
        case SceneState::welcome:
            exitScreen_ = makeView<ExitScreen>(
                *this, clip_, [this] { closed_ = true; }, [this] { exitScreen_.reset(); });
            return;
        case SceneState::credits:
        case SceneState::parents:
        case SceneState::instructions:
            return scene.closePopup();
        case SceneState::endScreen:
        case SceneState::comic:
            return loadRequiredGame(SceneKey::LevelSelection);
        case SceneState::selection:
            return loadRequiredGame(SceneKey::Welcome);
        case SceneState::game:
            return pauseScreen_ ? pauseScreen_->chooseToPlayOn() : callPause();
        case SceneState::levelUp:
            return;
    }
}

// An open pause screen stays, and its mute with it, so after an interruption the player comes back
// to a paused, silent level.
void Shell::handleActive() {
    platform_.device.keepAwake();
    sound_.setActive(true);
}

void Shell::handleDeactive() {
    stage_.cancelPress();
    sound_.setActive(false);
    callPause();
}

void Shell::callPause() {
    const LoadedScene* const scene = router_.scene();
    if (pauseScreen_ || scene == nullptr || scene->GameStateG != SceneState::game) return;
    pauseScreen_ = makeView<PauseScreen>(*this, clip_, [this] { callUnPause(); });
    sound_.setPaused(true);
}

void Shell::callUnPause() {
    pauseScreen_.reset();
    sound_.setPaused(false);
}

// Scenes

void Shell::loadRequiredGame(SceneKey key) {
    stage_.asEvent([&] {
        // The old scene goes first, then the sounds, the pause and the popups that belonged to it,
        // so that the next one does not start under them.
        router_.removeGame();
        clearGraphics();
        exitScreen_.reset();
        router_.load(key);
        hud_.dressFor(key);
    });
}

void Shell::onSceneStarted() {
    decideMusic();
    hud_.clip().raise();
}

void Shell::decideMusic() {
    if (const LoadedScene* const scene = router_.scene()) sound_.playMusicFor(scene->GameStateG);
}

void Shell::clearGraphics() {
    sound_.stopEverything();
    clearGraphics1();
}

void Shell::clearGraphics1() {
    levelup_.reset();
    sound_.stopEffects();
    // Needed even on a scene change: one made from the pause screen would otherwise leave the next
    // scene mute.
    callUnPause();
}

// The level-complete screen

void Shell::showLevelup() {
    if (LoadedScene* const scene = router_.scene()) {
        scene->clearGraphics();
        scene->GameStateG = SceneState::levelUp;
    }
    if (!levelup_) {
        const Levelup::Exits exits{.replay = [this] { replay(); }, .flown = [this] { levelOver(); }};
        levelup_ = makeView<Levelup>(*this, clip_, flight_, exits);
    }
    hud_.clip().raise();
    hud_.clip().visible = true;
    gameData_.updateSharedObject();
}

void Shell::replay() {
    levelup_.reset();
    if (LoadedScene* const scene = router_.scene()) {
        scene->resetScore();
        scene->startLevel();
    }
}

void Shell::levelOver() {
    // A report that comes after the screen has gone, as after a replay, is dropped; it would
    // otherwise end the level under way.
    if (!levelup_) return;
    loadRequiredGame(SceneKey::LevelSelection);
    // Played after the load, which stops all sounds and would cut the click off.
    playEffects("click");
}

}  // namespace marivelle
