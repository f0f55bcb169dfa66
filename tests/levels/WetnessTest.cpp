/*
 * Rubs a clear layer wet and dry again, once for each kind of drying, and checks that the layer's
 * alpha follows the water in steps of one splash.
 */
#include "levels/common/Wetness.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

TEST(WetnessTest, EveryFourthMoveSplashesUpToSoakedAndDownToTheTowelsFloor) {
    struct Case {
        Drying drying;
        double floor;  ///< Where a towel leaves water that stood at none exactly.
    };
    for (const Case& each : {Case{Drying::toNone, 0}, Case{Drying::belowNone, -Wetness::splash}}) {
        Stage stage;
        TestArt art;
        Clip& layer = art.show(stage, {});
        layer.alpha = 0;
        MoveCounter moves;
        Wetness water(layer, moves, each.drying);
        // Takes wet or dry as a pointer to member and counts the calls that returned true, which
        // are the splashes.
        const auto rub = [&](bool (Wetness::*stroke)(), int times) {
            int splashes = 0;
            for (int i = 0; i < times; ++i) splashes += (water.*stroke)() ? 1 : 0;
            return splashes;
        };

        EXPECT_EQ(rub(&Wetness::wet, 3), 0);
        EXPECT_EQ(layer.alpha, 0);
        EXPECT_EQ(rub(&Wetness::wet, 1), 1);
        EXPECT_DOUBLE_EQ(layer.alpha, Wetness::splash);
        EXPECT_FALSE(water.soaked());

        // Splashes go on, but the water stops at soaked.
        EXPECT_EQ(rub(&Wetness::wet, 200), 50);
        EXPECT_TRUE(water.soaked());
        EXPECT_NEAR(layer.alpha, 1, 1e-9);

        // From soaked, 19 splashes leave some water and the 20th takes the last, so 80 moves dry
        // it.
        EXPECT_EQ(rub(&Wetness::dry, 76), 19);
        EXPECT_FALSE(water.dried());
        rub(&Wetness::dry, 4);
        EXPECT_TRUE(water.dried());
        EXPECT_NEAR(layer.alpha, 0, 1e-9);

        // Starts again from none, so that the ten splashes that follow test the floor alone.
        water.clear();
        EXPECT_EQ(rub(&Wetness::dry, 40), 10);
        EXPECT_DOUBLE_EQ(layer.alpha, each.floor);
    }
}

}  // namespace
}  // namespace marivelle::test
