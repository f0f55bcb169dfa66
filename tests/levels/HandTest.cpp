/*
 * Follows a tool from the moment it is taken until it lands, is dropped or is done with, by the
 * clip in the hand, the item on the screen and the effects gathered in `heard`. Flights need time,
 * so the tests run 12 frames before they look at a landing. The last test holds the loops against
 * the table of recordings.
 */
#include "levels/common/Hand.h"

#include <gmock/gmock.h>

#include "sound/Recordings.h"
#include "support/TestArt.h"
#include "widgets/Typewriter.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;

// `hushesOnLanding` has the stop effect sent a second time on landing, after the one at the start
// of the flight. The steamer goes without it and is stopped once.
constexpr Tool shower{.item = "item",
                      .symbol = "Shower",
                      .home = {50, 60},
                      .away = Away::hidden,
                      .runs = true,
                      .sound = showerLoop,
                      .hushesOnLanding = true};
constexpr Tool steamer{
    .item = "item", .symbol = "Shower", .home = {50, 60}, .runs = true, .sound = steamLoop};

struct HandTest : testing::Test {
    Stage stage;
    TestArt art;
    std::vector<std::string> heard;
    // Members are set up in the order of their declaration: this needs `stage` and `art` ready,
    // and `hand` needs the screen.
    Clip& screen = [this]() -> Clip& {
        art.addClass("Shower", {.frames = 2, .scripts = {{1, {.stop = true}}}});
        return art.show(stage, {.children = {art.box("item", {0, 0, 10, 10})}});
    }();
    Hand hand{screen, [this](std::string_view effect) { heard.emplace_back(effect); }};
};

TEST_F(HandTest, ARunningToolIsHeardUntilItSetsOffAndItsItemComesBackWhenItLands) {
    Clip& item = screen.at("item");
    Clip& held = hand.take(shower, &item);
    EXPECT_EQ(held.frame(), 2);
    EXPECT_FALSE(item.visible);
    EXPECT_THAT(heard, ElementsAre("hand_shower"));

    int landings = 0;
    hand.flyHome([&] { ++landings; });
    EXPECT_EQ(held.frame(), 1);
    EXPECT_TRUE(hand.flying());
    EXPECT_THAT(heard, ElementsAre("hand_shower", "stop_hand_shower"));
    hand.flyHome([&] { ++landings; });  // Already on its way: nothing more.
    runFrames(stage, 12);
    // The second call's action is dropped too, or there would be two landings.
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(hand.tool(), nullptr);
    EXPECT_TRUE(item.visible);
    EXPECT_THAT(heard, ElementsAre("hand_shower", "stop_hand_shower", "stop_hand_shower"));
}

TEST_F(HandTest, AToolThatIsUsedUpIsNotHeardToStopAndOneThatFliesStopsOnce) {
    hand.take(steamer, &screen.at("item"));
    hand.sticky = true;
    // A drop sends no stop effect, and it clears `sticky` along with the tool.
    hand.drop();
    EXPECT_FALSE(hand.sticky);
    EXPECT_THAT(heard, ElementsAre("steam_low"));

    hand.take(steamer, &screen.at("item"));
    hand.flyHome();
    runFrames(stage, 12);
    EXPECT_THAT(heard, ElementsAre("steam_low", "steam_low", "stop_steam_low"));
}

TEST_F(HandTest, AToolThatWorksWhereItLiesIsHeardUntilItIsHushedAndItsItemComesBackAtTheEnd) {
    constexpr Tool pressed{.item = "item", .away = Away::hidden, .sound = steamLoop};
    Clip& item = screen.at("item");
    ToolAtWork work([this](std::string_view effect) { heard.emplace_back(effect); });
    work.hush();  // Nothing is out yet.
    EXPECT_TRUE(heard.empty());

    work.begin(pressed, &item);
    // The tool is held by its address, so it must outlive the work.
    EXPECT_EQ(work.tool(), &pressed);
    EXPECT_FALSE(item.visible);
    // Hushing ends only the sound; the item waits for `end`.
    work.hush();
    EXPECT_FALSE(item.visible);
    work.end();
    EXPECT_TRUE(item.visible);
    EXPECT_EQ(work.tool(), nullptr);
    // The sound was stopped before, so this adds no second stop.
    work.hush();
    EXPECT_THAT(heard, ElementsAre("steam_low", "stop_steam_low"));

    // Done with where it is, it leaves its item as it is.
    work.begin(pressed, &item);
    // After `forget`, `end` no longer has an item to show.
    work.forget();
    work.end();
    EXPECT_FALSE(item.visible);
}

TEST(Loops, EachIsPlayedAndStoppedByTheNamesThatTheSoundTablePairsForALoop) {
    std::vector<Loop> loops(levelLoops.begin(), levelLoops.end());
    loops.push_back(writingLoop);
    for (const Loop& loop : loops) {
        // One recording must match in both names and be marked as a loop.
        EXPECT_TRUE(std::ranges::any_of(soundRecordings, [&loop](const Sound& sound) {
            return sound.play == loop.play && sound.stop == loop.stop && sound.loops;
        })) << loop.play;
    }
}

}  // namespace
}  // namespace marivelle::test
