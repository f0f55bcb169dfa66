/*
 * Checks how the back key, losing and regaining activity, and the pause popup's buttons change the
 * state, the scene and the sound. The tests send events and taps through the fixture, let frames
 * pass, and then compare. Pausing and muting are followed separately, since regaining activity
 * does not end a pause, and neither a new scene nor a sound switch may end the silence of a
 * deactivated game.
 */
#include "shell/ShellFixture.h"

namespace marivelle {
namespace {

using InterruptionTest = ShellFixture;
using enum SceneKey;
using enum DeviceEvent;

// A button of the pause popup takes effect this many frames after its tap, so tests stop one frame
// short to see that nothing has happened yet.
constexpr int fadeFrames = 15;

TEST_F(InterruptionTest, TheBackKeyActsByTheScenesState) {
    const struct {
        SceneKey from;
        SceneState sceneState;
        std::string state;
        std::string key;
        Words calls;
    } cases[] = {
        {Welcome, SceneState::credits, "menu", "Welcome", {"closePopup"}},
        {Welcome, SceneState::parents, "menu", "Welcome", {"closePopup"}},
        {Welcome, SceneState::instructions, "menu", "Welcome", {"closePopup"}},
        {Welcome, SceneState::welcome, "exitscreen", "Welcome", {}},
        {LevelSelection, SceneState::selection, "menu", "Welcome", {"clearGraphics"}},
        {Comic2, SceneState::comic, "play", "LevelSelection", {"clearGraphics"}},
        {Level2, SceneState::endScreen, "play", "LevelSelection", {"clearGraphics"}},
        {Level2, SceneState::game, "pause", "Level2", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(nameOf(row.sceneState));
        start(row.from);
        // The state is set by hand, which saves playing up to it; the back key then has to go by
        // this value as well as by the scene.
        scene().GameStateG = row.sceneState;
        send(back);
        if (shell->router().scene() == nullptr) send(back);  // It does nothing while loading.
        EXPECT_EQ(state(), row.state);
        EXPECT_EQ(key(), row.key);
        EXPECT_EQ(sceneCalls, row.calls);
    }
}

TEST_F(InterruptionTest, OnlyItsButtonsCloseTheExitPopup) {
    start(Welcome);
    send(back);
    send(back);
    EXPECT_EQ(state(), "exitscreen");
    tap("btnNo");
    EXPECT_EQ(state(), "menu");
    EXPECT_EQ(heard("click"), 1);
    EXPECT_FALSE(shell->wantsToQuit());
    send(back);
    tap("btnYes");
    EXPECT_TRUE(shell->wantsToQuit());
}

TEST_F(InterruptionTest, AnExitPopupDoesNotOutliveTheTitle) {
    start(Welcome);
    send(back);
    start(LevelSelection);
    EXPECT_EQ(find("exitpopup"), nullptr);
}

TEST_F(InterruptionTest, DeactivationPausesALevelUntilThePlayerPlaysOn) {
    start(Level1);
    send(deactivate);
    send(activate);
    wait(fadeFrames);
    EXPECT_TRUE(shell->paused());
    EXPECT_EQ(volumes(), mute);
    tap("btnPlayP");
    // After 14 frames the tap has changed nothing. The 15th brings the state, the volumes and the
    // click together, so the click is not lost while the sound is mute.
    wait(fadeFrames - 1);
    EXPECT_EQ(state(), "pause");
    EXPECT_EQ(heard("click"), 0);
    wait(1);
    EXPECT_EQ(state(), "play");
    EXPECT_EQ(volumes(), loud);
    EXPECT_EQ(heard("click"), 1);
}

TEST_F(InterruptionTest, HomeAndMapLeaveAPausedLevelUnlessTheBackKeyComesFirst) {
    // The first button tapped decides where the fade leads, and a second button cannot change it.
    // The back key can: in the last row it cancels the map, and the level plays on.
    for (const auto& [button, backKey, destination] : {std::tuple{"btnHomeP", false, "Welcome"},
                                                       {"btnMapP", false, "LevelSelection"},
                                                       {"btnMapP", true, "Level5"}}) {
        start(Level5);
        send(back);
        wait(fadeFrames);
        tap(button);
        tap("btnPlayP");  // Too late.
        if (backKey) send(back);
        wait(fadeFrames);
        EXPECT_EQ(key(), destination);
        EXPECT_FALSE(shell->paused());
        EXPECT_EQ(volumes(), loud);
        EXPECT_EQ(heard("click"), 0);
    }
}

TEST_F(InterruptionTest, ACleanUpThatRemovesThePausePopupEndsThePause) {
    start(Level1);
    send(back);
    shell->clearGraphics1();
    EXPECT_EQ(find("popup"), nullptr);
    EXPECT_FALSE(shell->paused());
    EXPECT_EQ(volumes(), loud);
    EXPECT_EQ(sounding(), Words{"IngameMusic_Level3"});
}

TEST_F(InterruptionTest, NothingBringsTheSoundBackWhileDeactivated) {
    start(Level1);
    send(back);
    send(back);
    // The level has just been paused and told to play on. The frames that follow let that run its
    // course, and its end must not bring back the sound.
    send(deactivate);
    wait(fadeFrames);
    EXPECT_EQ(volumes(), mute);
    start(Comic1);
    shell->setSwitch(SoundSwitch::effects, true);
    EXPECT_EQ(volumes(), mute);
    send(deactivate);
    EXPECT_EQ(state(), "play");
    send(activate);
    EXPECT_EQ(volumes(), loud);
}

TEST_F(InterruptionTest, WhatIsSwitchedOffStaysOff) {
    start(Welcome);
    shell->setSwitch(SoundSwitch::music, false);
    start(Level1);
    for (const DeviceEvent event : {deactivate, activate, back}) send(event);
    wait(fadeFrames);
    // The pair is music, then effects. Pausing and playing on must restore just the one that is
    // switched on.
    EXPECT_EQ(volumes(), std::pair(0, 100));
    shell->setSwitch(SoundSwitch::music, true);
    shell->setSwitch(SoundSwitch::effects, false);
    EXPECT_EQ(volumes(), std::pair(100, 0));
}

}  // namespace
}  // namespace marivelle
