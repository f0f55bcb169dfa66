#pragma once

#include <cstdint>
#include <optional>

#include "platform/Game.h"
#include "shell/ExitScreen.h"
#include "shell/Levelup.h"
#include "shell/PauseScreen.h"
#include "shell/Router.h"
#include "shell/SoundDesk.h"
#include "shell/Splash.h"
#include "stage/Stage.h"

namespace marivelle {

/// What a run plays on. All of it outlives the shell.
struct Platform {
    Video& video;
    Audio& audio;
    Storage& storage;
    Device& device;
};

enum class ShellState { preloader, menu, play, pause, levelUp, exitscreen };

std::string_view nameOf(ShellState state);

/// One run of the game. It owns the stage and all that outlasts a scene, answers the back key and
/// interruptions, and puts its popups and the level-complete screen over the scene that the router shows.
class Shell final : public Game, public SceneHost {
public:
    struct Setup {
        PackageReader packages;
        SceneRegistry scenes;
        std::uint32_t seed = 0;
        BuildSettings settings = buildSettings();
    };

    /// Starts the splash. Throws LoadError if the main package cannot be read.
    Shell(const Platform& platform, Setup setup);

    void handle(const Event& event) override;
    void step() override;
    DrawList drawList() const override;
    bool wantsToQuit() const override { return closed_; }

    void playEffects(std::string_view name) override { sound_.playEffects(name); }
    void decideMusic() override;
    bool isOn(SoundSwitch which) const override { return sound_.isOn(which); }
    void setSwitch(SoundSwitch which, bool on) override { sound_.setSwitch(which, on); }
    void loadRequiredGame(SceneKey key) override;
    void clearGraphics() override;
    void clearGraphics1() override;
    void showLevelup() override;
    bool paused() const override { return pauseScreen_ != nullptr; }
    const Layout& layout() const override { return layout_; }
    GameData& gameData() override { return gameData_; }
    URLHandler& links() override { return links_; }
    Random& random() override { return random_; }

    /// It follows from what is on the stage, so the two cannot disagree.
    ShellState GameState() const;
    const Router& router() const { return router_; }
    const SoundDesk& sound() const { return sound_; }
    const Stage& stage() const { return stage_; }

private:
    void on(const PointerInput& pointer);
    void on(DeviceEvent event);
    void onBackPressed();
    void backInScene(LoadedScene& scene);
    void handleActive();
    void handleDeactive();
    void callPause();
    void callUnPause();

    void writeDiagnostics();
    void onSceneStarted();
    void replay();
    void levelOver();

    Platform platform_;
    Random random_;
    Layout layout_;
    GameData gameData_;
    URLHandler links_;
    Stage stage_;
    Packages packages_;
    SoundDesk sound_;
    Clip& clip_;
    Splash splash_;
    Hud hud_;
    CoinFlight flight_;
    Owned<PauseScreen> pauseScreen_;
    Owned<ExitScreen> exitScreen_;
    Owned<Levelup> levelup_;
    /// Last, so that the scene goes first: it may call the shell as it does.
    Router router_;
    bool closed_ = false;
};

}  // namespace marivelle
