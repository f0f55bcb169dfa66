#include "levels/common/Tray.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

constexpr std::array pages{TrayPage{"PageA", {200, 700}, 690}, TrayPage{"PageB", {240, 720}}};

TEST(Tray, ATurnBringsANewPageUnderTheButtonsAndTakesTheOldOneAway) {
    Stage stage;
    TestArt art;
    art.addClass("PageA", {.children = {art.box("comb", {0, 0, 10, 10})}});
    art.addClass("PageB", {.children = {art.box("dryer", {0, 0, 10, 10})}});
    Clip& screen =
        art.show(stage, {.children = {art.box("btnNext", {0, 0, 5, 5}), art.box("btnPrev", {0, 0, 5, 5})}});
    Tray tray(screen, pages);
    // Held by a pointer, since the turn frees it once it takes it off the stage.
    const ClipPtr first = tray.page().share();
    EXPECT_EQ(first->name, "group1");
    EXPECT_EQ(first->position(), (Point{200, 700}));

    int arrivals = 0;
    tray.turnTo(2, [&] { ++arrivals; });
    Clip& second = tray.page();
    EXPECT_TRUE(tray.turning());
    EXPECT_EQ(tray.number(), 2);
    EXPECT_EQ(second.x, 690);
    EXPECT_EQ(second.scaleX, 0);
    EXPECT_EQ(screen.children().back()->name, "btnPrev");
    runSteps(stage, 29);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(first->onStage());
    runSteps(stage, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(tray.turning());
    EXPECT_FALSE(first->onStage());
    EXPECT_EQ(second.position(), (Point{240, 720}));
    EXPECT_EQ(second.scaleX, 1);
    EXPECT_TRUE(tray.onLastPage());

    // Going back, a page may come in at a height of its own.
    tray.turnTo(1, [] {});
    EXPECT_EQ(tray.page().x, -210);
    runFrames(stage, 15);
    EXPECT_EQ(tray.page().position(), (Point{200, 690}));
}

}  // namespace
}  // namespace marivelle::test
