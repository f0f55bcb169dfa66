/*
 * Checks what a launch sets up: the splash, analytics and store links, the daily reminder, the
 * orientation guard and the place of the hud. Settings and the device model are read at launch, so
 * each test changes them first and then launches, often several times in one test. Storage
 * survives a launch, while the device and its record of requests are new each time.
 */
#include "shell/StartUp.h"

#include "shell/ShellFixture.h"

namespace marivelle {
namespace {

using StartUpTest = ShellFixture;

TEST_F(StartUpTest, TheSplashPlaysItsSoundCannotBeSkippedAndLeadsToTheTitle) {
    launch();
    EXPECT_EQ(sounding(), Words{"PreloaderSound"});
    EXPECT_TRUE(device->requests().keepAwake);
    send(DeviceEvent::back);
    // The intro begins on frame 1, so 63 frames bring it to its cue on frame 64, where the
    // background changes; 62 are one too few.
    wait(62);
    EXPECT_EQ(shell->drawList().background, 0x530069);
    wait(1);
    EXPECT_EQ(shell->drawList().background, 0xFFFFFF);
    // 62 + 1 + 55 makes 118 frames, one short of the cue on frame 120 that ends the splash.
    wait(splashFrames - 64);
    EXPECT_EQ(state(), "preloader");
    wait(1);
    EXPECT_EQ(state(), "menu");
    EXPECT_EQ(find("orvexIntro"), nullptr);
    wait(loadingFrames);
    EXPECT_EQ(sounding(), Words{"WelcomeMusic"});
}

TEST_F(StartUpTest, ThePlatformTypeChoosesTheTrackerTheScreenViewAndTheStore) {
    settings.links.GPMore = "http://gp";
    settings.links.APPSMore = "http://apps";
    settings.links.AZSMore = "http://azs";
    settings.trackingIds = {{"android", "A"}, {"ios", "I"}, {"amz", "Z"}};
    // Whole stores are compared, so an extra entry fails too: ios must record no screenView. An
    // unknown type records nothing and gets the same page as android.
    const struct {
        std::string osType;
        Store::Values analytics;
        std::string moreGames;
    } cases[] = {
        {"android", {{"trackingId", "A"}, {"screenView", "QKLupinette2"}}, "http://gp"},
        {"ios", {{"trackingId", "I"}}, "http://apps"},
        {"amz", {{"trackingId", "Z"}, {"screenView", "QKLupinette2"}}, "http://azs"},
        {"other", {}, "http://gp"},
    };
    for (const auto& [osType, analytics, moreGames] : cases) {
        // Otherwise the analytics saved by the case before would still be there.
        storage = {};
        settings.osType = osType;
        launch();
        shell->links().openAPKMoreGames();
        EXPECT_EQ(Store(storage, "analytics").values(), analytics) << osType;
        EXPECT_EQ(device->requests().pages, Words{moreGames});
    }
}

TEST_F(StartUpTest, TheDailyReminderIsSetWhereTheDeviceHasTheService) {
    model.mobileServices = false;
    launch();
    EXPECT_EQ(storage.load("reminders").state, Saved::State::missing);
    model.mobileServices = true;
    launch();
    const Store reminders(storage, "reminders");
    EXPECT_EQ(reminders.read("1.title"), Store::Value("Marivelle Princess Salon"));
    // In seconds: 24 * 60 * 60 is one day.
    EXPECT_EQ(reminders.read("1.interval"), Store::Value(86400));
}

TEST_F(StartUpTest, OnlyArmDevicesAreKeptFromTurningUprightOutOfAWideStage) {
    using enum Orientation;
    launch();
    EXPECT_FALSE(device->requests().orientationGuard);
    model.armProcessor = true;
    launch();
    // Taken after the second launch, which replaced the device it refers to.
    const OrientationGuard& allows = device->requests().orientationGuard;
    // Refused only if the stage is wide and the turn goes from sideways to upright or upside down.
    // Turns between the two sideways positions pass, and so does everything on a stage that is not
    // wide.
    EXPECT_FALSE(allows({true, rotatedLeft, upright}));
    EXPECT_FALSE(allows({true, rotatedRight, upsideDown}));
    EXPECT_TRUE(allows({true, rotatedLeft, rotatedRight}));
    EXPECT_TRUE(allows({true, upright, upsideDown}));
    EXPECT_TRUE(allows({false, rotatedLeft, upright}));
}

TEST_F(StartUpTest, TheScreensAspectPlacesTheHud) {
    // The ratio of height to width decides, and the edge is sharp: 1280 / 800 is exactly 1.6 and
    // gives 134, while one pixel more gives 147.
    const std::pair<Size, double> cases[] = {{{800, 800}, 124},  {{768, 1024}, 85},  {{1000, 1440}, 147},
                                             {{800, 1280}, 134}, {{800, 1281}, 147}, {{1080, 1920}, 147}};
    for (const auto& [screen, x] : cases) {
        model.screen = screen;
        launch();
        // The height labels a failure because it differs in every case, while a width of 800
        // occurs three times.
        EXPECT_EQ(find("hud")->x, x) << screen.height;
    }
}

}  // namespace
}  // namespace marivelle
