#include "platform/sdl/Patches.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marivelle {
namespace {

/// An opaque disc with a soft rim, and a speck of less than full alpha in it, on a clear ground.
std::vector<std::uint8_t> discWithASpeck(Size size) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(size.width) * size.height);
    const Point centre{size.width / 2.0, size.height / 2.0};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const double rim = 0.4 * size.width - distance({x + 0.5, y + 0.5}, centre);
            alpha[static_cast<std::size_t>(y) * size.width + x] =
                static_cast<std::uint8_t>(std::clamp(rim * 64, 0.0, 255.0));
        }
    }
    alpha[static_cast<std::size_t>(size.height / 2) * size.width + size.width / 2 + 7] = 254;
    return alpha;
}

TEST(OpaqueParts, HoldOnlyTexelsThatSmoothSamplingFindsOpaque) {
    const Size size{97, 80};
    const std::vector<std::uint8_t> alpha = discWithASpeck(size);
    const std::vector<Rect> parts = opaqueParts(alpha, size);
    ASSERT_FALSE(parts.empty());
    double area = 0;
    for (const Rect& part : parts) {
        const Rect texels{part.x * size.width, part.y * size.height, part.width * size.width,
                          part.height * size.height};
        area += texels.width * texels.height;
        // A sample anywhere in the part mixes in the texels next to the one that it falls in.
        for (int y = static_cast<int>(texels.y) - 1; y <= static_cast<int>(texels.bottom()); ++y) {
            for (int x = static_cast<int>(texels.x) - 1; x <= static_cast<int>(texels.right()); ++x) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < size.width && y < size.height);
                ASSERT_EQ(alpha[static_cast<std::size_t>(y) * size.width + x], 0xFF) << x << "," << y;
            }
        }
    }
    EXPECT_GT(area, 0.4 * 3.14 * 0.35 * 0.35 * size.width * size.width) << "most of the disc";

    EXPECT_TRUE(opaqueParts(std::vector<std::uint8_t>(alpha.size(), 0xFE), size).empty());
    EXPECT_EQ(opaqueParts(std::vector<std::uint8_t>(alpha.size(), 0xFF), size).size(), 1U)
        << "one part for a picture opaque to its edges";
}

}  // namespace
}  // namespace marivelle
