/*
 * Follows the screen shown after a level, frame by frame: the banner drops, three buttons grow in
 * turn, and Next sends the reward to the HUD before the map loads. The reward is paid once and
 * must last even if the player leaves or replays while the icons still fly. The frame counts in
 * the tests build on one another, so a change to one step's timing shifts those after it.
 */
#include "shell/ShellFixture.h"

namespace marivelle {
namespace {

class LevelupTest : public ShellFixture {
protected:
    // Five frames until the banner's sound, 15 until it rests, then 9, 6 and 6 for the buttons:
    // 41.
    static constexpr int framesUntilAllIsUp = 41;

    void finishLevel(int thenWait = framesUntilAllIsUp) {
        start(SceneKey::Level1);
        shell->showLevelup();
        wait(thenWait);
        sceneCalls.clear();
    }

    /// The flying icons are all that lies above the HUD.
    std::ptrdiff_t icons() const {
        // Searching from the back gives the number of children after the HUD, which is 0 if the
        // HUD is last. Without a HUD it would be the number of all children.
        const auto& layers = mainClip().children();
        return std::ranges::find(layers.rbegin(), layers.rend(), "hud", &Node::name) - layers.rbegin();
    }
};

TEST_F(LevelupTest, TheBannerDropsThenTheButtonsPopUpInTurn) {
    finishLevel(4);
    EXPECT_EQ(sounding(), Words{"EndScreenSparkleSound"});
    EXPECT_EQ(scene().GameStateG, SceneState::levelUp);
    wait(1);
    EXPECT_EQ(heard("levelUpAppear"), 1);
    EXPECT_FALSE(find("circleMC")->visible);
    wait(15);
    EXPECT_EQ(find("levelupMC")->y, 268);
    EXPECT_TRUE(find("circleMC")->visible);
    for (const auto& [button, frames] : {std::pair{"btnHomeL", 9}, {"btnReplayL", 6}, {"btnNextL", 6}}) {
        EXPECT_EQ(find(button)->scaleX, 0) << button;
        wait(frames);
        EXPECT_EQ(find(button)->scaleX, 1) << button;
    }
    EXPECT_EQ(heard("levelupBtns"), 3);
    wait(90);
    EXPECT_EQ(find("box")->scaleX, 1.05);
    EXPECT_EQ(find("box")->parent()->children().size(), 7 + 100) << "its art and its sparks";

    send(DeviceEvent::back);
    send(DeviceEvent::deactivate);
    EXPECT_EQ(state(), "levelUp");
}

TEST_F(LevelupTest, APressOnAButtonThatIsStillGrowingDoesNotHoldUpTheOthers) {
    // The first button starts to grow after frame 20, so at 24 it is four frames into its nine.
    finishLevel(24);
    touch("btnHomeL", PointerInput::Kind::press);
    wait(framesUntilAllIsUp);
    EXPECT_EQ(find("btnNextL")->scaleX, 1);
}

TEST_F(LevelupTest, NextPaysOnceAndFliesTheRewardToTheHudBeforeTheMapLoads) {
    finishLevel();
    tap("btnNextL");
    tap("btnNextL");
    // The HUD counts the reward at frame 34 and the map loads at frame 70. Two taps still pay 20,
    // not 40.
    wait(33);
    EXPECT_EQ(textOf("hud.coinsTxt"), "0");
    wait(1);
    EXPECT_EQ(textOf("hud.coinsTxt"), "20");
    EXPECT_EQ(textOf("hud.diamondsTxt"), "10");
    wait(35);
    EXPECT_EQ(icons(), 60);
    EXPECT_EQ(state(), "levelUp");
    wait(1);
    EXPECT_EQ(key(), "LevelSelection");
    EXPECT_EQ(sounding(), Words{"ClickSound_Level3"});
}

TEST_F(LevelupTest, TheRewardSurvivesLeavingBeforeACoinHasLanded) {
    finishLevel();
    tap("btnNextL");
    wait(5);
    tap("btnHomeL");
    wait(1);
    EXPECT_EQ(heard("stopCoinTravel"), 1);
    EXPECT_EQ(key(), "Welcome");
    launch();
    EXPECT_EQ(shell->gameData().Total_Coins, 20);
    EXPECT_EQ(shell->gameData().Total_Diamonds, 10);
}

TEST_F(LevelupTest, ReplayEndsAFlightAndStaysInTheLevel) {
    finishLevel();
    tap("btnNextL");
    wait(10);
    tap("btnReplayL");
    EXPECT_EQ(sceneCalls, (Words{"resetScore", "startLevel"}));
    wait(1);
    EXPECT_EQ(icons(), 0);
    // With the frame before, this outlasts a whole flight of 70 frames, so a flight that was not
    // truly ended would have loaded the map by now.
    wait(70);
    EXPECT_EQ(state(), "play");
    EXPECT_EQ(key(), "Level1");
    EXPECT_EQ(sounding(), Words{"IngameMusic_Level3"});
    EXPECT_EQ(textOf("hud.coinsTxt"), "20");
}

TEST_F(LevelupTest, APressOnTheMenuButtonSkipsThatScreensFlightButNotTheNextOnes) {
    finishLevel();
    touch("btnMap", PointerInput::Kind::press);
    touch("btnNextL", PointerInput::Kind::release);
    wait(1);
    EXPECT_EQ(key(), "LevelSelection");
    EXPECT_EQ(textOf("hud.coinsTxt"), "20");

    start(SceneKey::Level1);
    // This press comes before the level is finished, so the new screen must forget it: four frames
    // later, four icons are flying.
    touch("btnMap", PointerInput::Kind::press);
    finishLevel();
    tap("btnNextL");
    wait(4);
    EXPECT_EQ(icons(), 4);
}

}  // namespace
}  // namespace marivelle
