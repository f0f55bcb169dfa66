/*
 * Records what a layer draws before, during and after a painter's life, for the reveal and the
 * erase mask. The inner block ends the painter, and the draw list must then equal the first one
 * again.
 */
#include "levels/common/Painter.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

TEST(Painter, ItsMasksComeOffWhenItEnds) {
    Stage stage;
    TestArt art;
    Clip& layer = art.show(stage, {.children = {art.picture({0, 0, 100, 100})}});
    const auto drawn = [&layer] {
        DrawList list;
        layer.draw(list, {}, {});
        return list;
    };
    const DrawList whole = drawn();

    for (const StrokeMask effect : {StrokeMask::reveal, StrokeMask::erase}) {
        {
            Painter painter(20);
            painter.mask(layer, effect);
            painter.paint({10, 50}, {60, 50});
            EXPECT_NE(drawn(), whole);
        }
        EXPECT_EQ(drawn(), whole);
    }
}

}  // namespace
}  // namespace marivelle::test
