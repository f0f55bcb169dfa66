/*
 * Checks how the shell goes from scene to scene: loading screen, package reads, picture decoding,
 * failures, the way back and the music. Most tests call start() to reach a shown scene, ask for
 * another one, and then wait a counted number of frames to look at the state in between. What they
 * compare comes from the fixture's fakes: the calls scenes note, the packages read, the pictures
 * held and the voices running.
 */
#include "shell/ShellFixture.h"

namespace marivelle {
namespace {

using RouterTest = ShellFixture;
using enum SceneKey;

TEST_F(RouterTest, EachVisitMakesANewSceneAfterTheLoadingScreenButReadsItsPackageOnce) {
    Words reads;
    onRead = [&](const std::string& name) { reads.push_back(name); };
    start(LevelSelection);
    shell->playEffects("hand_shower");
    shell->loadRequiredGame(LevelSelection);
    // One frame short of the end: the old scene has been cleared and the shower loop silenced, but
    // the new scene has not been asked for anything yet.
    wait(loadingFrames - 1);
    EXPECT_EQ(sceneCalls, Words{"clearGraphics"});
    EXPECT_EQ(sounding(), Words{});
    EXPECT_EQ(find("lipstick")->parent()->children().size(), 3 + 40) << "its art and its sparks";
    wait(1);
    EXPECT_EQ(sceneCalls, (Words{"clearGraphics", "resetScore", "Main"}));
    EXPECT_EQ(find("lipstick"), nullptr);
    // Welcome is read because the splash leads there first. LevelSelection is visited twice, yet
    // its package, Selection, is read once.
    EXPECT_EQ(reads, (Words{"Welcome", "Selection"}));
}

TEST_F(RouterTest, OnlyTheOpenedScenesPackageStaysAndOneThatComesBackIsReadAgain) {
    Words reads;
    onRead = [&](const std::string& name) { reads.push_back(name); };
    start(Level1);
    // Taken after the first start(), since a launch replaces the shell and the library with it.
    const Library& library = shell->stage().library();
    start(Level2);
    EXPECT_EQ(library.package("Level1"), nullptr);
    EXPECT_NE(library.package("Level2"), nullptr);
    EXPECT_NE(library.package("Main"), nullptr);
    // Opening the level that is already open adds no read; Level1 needs a second one because
    // Level2 displaced it.
    start(Level2);
    start(Level1);
    EXPECT_EQ(reads, (Words{"Welcome", "Level1", "Level2", "Level1"}));
}

TEST_F(RouterTest, PicturesAreDecodedOverTheLoadingScreenAndReleasedWithTheScene) {
    start(Level1);
    EXPECT_EQ(video.decoded.size(), picturesPerScene);
    shell->loadRequiredGame(Level2);
    EXPECT_EQ(video.decoded.size(), 0);
    // Decoding is spread over the wait: after 24 of 48 frames about 11 of the 22 pictures are
    // held, give or take 2.
    wait(loadingFrames / 2);
    EXPECT_NEAR(video.decoded.size(), picturesPerScene / 2, 2);
    shell.reset();
    EXPECT_EQ(video.decoded.size(), 0);
}

TEST_F(RouterTest, AfterAFailedReadTheStatusShowsAndTheBackKeyLeadsToTheTitle) {
    // Must be set before the launch, which builds the scene registry. The three levels fail in
    // different ways: a damaged package, a refused one, and a scene with no factory.
    unregistered = {Level3};
    onRead = [](const std::string& name) {
        if (name == "Level1") throw LoadError("damaged");
        if (name == "Level2") throw AccessDenied("refused");
    };
    start(Welcome);
    for (const auto& [level, status] :
         {std::pair{Level1, "load failed"}, {Level2, "security load failed"}, {Level3, "load failed"}}) {
        shell->loadRequiredGame(level);
        // start() would not do here, as it asserts that a scene came up.
        wait(2 * loadingFrames);
        EXPECT_EQ(shell->router().scene(), nullptr);
        EXPECT_EQ(textOf("gtext"), status);
        // The sketch puts three more texts after gtext, so being last means that it was brought to
        // the front.
        EXPECT_EQ(mainClip().children().back()->name, "gtext");
        send(DeviceEvent::back);
        wait(loadingFrames);
        EXPECT_EQ(sounding(), Words{"WelcomeMusic"});
        EXPECT_EQ(textOf("gtext"), "");
    }
}

TEST_F(RouterTest, TheBackKeyExitsIfTheTitleIsWhatFailed) {
    unregistered = {Welcome};
    launch();
    wait(splashFrames);
    send(DeviceEvent::back);
    EXPECT_TRUE(shell->wantsToQuit());
}

TEST_F(RouterTest, TheMenuButtonLeadsOneStepBackWithAClickAndLosesItsPressLook) {
    start(Level4);
    touch("btnMap", PointerInput::Kind::press);
    wait(6);
    EXPECT_EQ(find("btnMenu")->scaleX, 0.95);
    touch("btnMap", PointerInput::Kind::release);
    // The key changes on release, while the scene itself takes the loading time to appear.
    EXPECT_EQ(key(), "LevelSelection");
    EXPECT_EQ(sounding(), Words{"ClickSound_Level3"});
    wait(loadingFrames);
    EXPECT_EQ(find("btnMenu")->scaleX, 1);
    EXPECT_EQ(find("btnMenu")->tint.amount, 0);
    EXPECT_EQ(mainClip().children().back()->name, "hud");

    tap("qkLogo");
    EXPECT_EQ(device->requests().pages, Words{settings.links.MZDLogo});
    tap("btnHome");
    EXPECT_EQ(state(), "menu");
    EXPECT_FALSE(find("hud")->visible);
}

TEST_F(RouterTest, ThreeComicsDrawThreeTracksAndEachLevelPlaysItsComics) {
    start(Level1);
    EXPECT_EQ(sounding(), Words{"IngameMusic_Level3"});
    std::set<Words> tracks;
    for (std::size_t chapter = 1; chapter <= 4; ++chapter) {
        start(comicOf(static_cast<int>(chapter)));
        const Words track = sounding();
        tracks.insert(track);
        // The first three chapters each add a new track and the fourth repeats one, so the set
        // grows 1, 2, 3, 3.
        EXPECT_EQ(tracks.size(), std::min<std::size_t>(chapter, 3));
        start(levelOf(static_cast<int>(chapter)));
        EXPECT_EQ(sounding(), track);
    }
}

}  // namespace
}  // namespace marivelle
