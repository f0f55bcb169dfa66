#include "platform/TextLayout.h"

#include <gmock/gmock.h>

namespace marivelle {
namespace {

using testing::ElementsAre;

/// Every letter is as wide as the size.
TextLayout layOut(std::string_view text, const TextStyle& style) {
    return layOutText(text, style, [](std::string_view line) { return static_cast<double>(line.size()); });
}

TEST(TextLayout, WrapsAtBlanksAndLineFeeds) {
    const std::string text = "one two  three \n\nfour five ";
    std::vector<std::string> lines;
    for (const auto& line : layOut(text, {.box = {0, 0, 80, 200}, .size = 10}).lines) {
        lines.push_back(text.substr(line.first, line.length));
    }
    EXPECT_THAT(lines, ElementsAre("one two", "three", "", "four", "five"));
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust) {
    EXPECT_EQ(layOut("fits", {.box = {0, 0, 40, 12}, .size = 10}).size, 10);
    EXPECT_NEAR(layOut("unbreakable", {.box = {0, 0, 88, 100}, .size = 10}).size, 7.8, 0.2);
    EXPECT_NEAR(layOut("a\nb", {.box = {0, 0, 100, 12}, .size = 10}).size, 4.9, 0.1);
    EXPECT_GT(layOut("no room at all", {.box = {}}).size, 0);
}

TEST(TextLayout, KeepsInsideTheFrameDrawnAcrossItsBox) {
    const TextStyle style{.box = {0, 0, 200, 100}, .size = 10, .frame = {-50, 0, 150, 12}};
    const TextLayout layout = layOut("one two three", style);
    ASSERT_THAT(layout.lines, testing::SizeIs(1));
    EXPECT_NEAR(layout.size, 7.6, 0.1);
    EXPECT_NEAR(layout.lines[0].baseline.x, (100 - 13 * layout.size) / 2, 1e-9);
}

TEST(TextLayout, AlignsInItsBox) {
    const Rect box{10, 20, 100, 52};
    const Point left = layOut("ab", {.box = box, .size = 10, .align = Align::left}).lines[0].baseline;
    const Point right =
        layOut("ab", {.box = box, .size = 10, .align = Align::right, .middle = true}).lines[0].baseline;
    EXPECT_EQ(left.x, 10);
    EXPECT_EQ(right.x, 90);
    EXPECT_DOUBLE_EQ(right.y - left.y, 20);
}

}  // namespace
}  // namespace marivelle
