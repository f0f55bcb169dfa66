/*
 * Emits more particles than the cap allows and checks the survivors' number, the oldest one's pose
 * and that they take no pointer hits.
 */
#include "widgets/Particles.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

TEST(Particles, MoveThenSlowThenFallAndTheOldestGoFirst) {
    Stage stage;
    TestArt art;
    art.show(stage, {.children = {art.picture({-50, -50, 100, 100})}}).remove();
    Random random(1);
    Particles particles(stage.root(), random);
    const Emitter emitter{
        .symbol = "Test", .cap = 3, .yVel = 8, .drag = 0.5, .gravity = 1, .shrink = 0.5, .fade = 0.25};

    for (int i = 0; i < 5; ++i) particles.emit(emitter);
    ASSERT_EQ(stage.root().children().size(), 3U);
    const Pose& oldest = *stage.root().children().front();
    // The third of five, moved on by the two later emits: y goes to 8, the speed to 8 * 0.5 + 1 =
    // 5, then y to 13. Scale halves twice and alpha loses 0.25 twice.
    EXPECT_EQ(oldest, (Pose{.y = 13, .scaleX = 0.25, .scaleY = 0.25, .alpha = 0.5}));
    EXPECT_EQ(&stage.targetAt({0, 0}), &stage.root());
}

}  // namespace
}  // namespace marivelle::test
