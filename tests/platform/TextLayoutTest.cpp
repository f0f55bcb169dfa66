#include "platform/TextLayout.h"

#include <gmock/gmock.h>

namespace marivelle {
namespace {

using testing::ElementsAre;

/// Every letter is as wide as the size.
TextLayout layOut(std::string_view text, const TextStyle& style) {
    return layOutText(text, style, [](std::string_view line) { return static_cast<double>(line.size()); });
}

std::vector<std::string> linesOf(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    for (const auto& line : layOut(text, style).lines) lines.push_back(text.substr(line.first, line.length));
    return lines;
}

TEST(TextLayout, WrapsAtBlanksAndLineFeeds) {
    EXPECT_THAT(linesOf("one two  three \n\nfour five ", {.box = {0, 0, 80, 200}, .size = 10}),
                ElementsAre("one two", "three", "", "four", "five"));
}

TEST(TextLayout, SpreadsCentredWordsEvenlyOverTheLinesTheyNeed) {
    const std::string speech = "Oh my! I look so pretty, thank you";
    // Greedy, 31 letters wide, leaves "you" alone; no more lines, and no smaller size, for setting them
    // evenly.
    const TextStyle centred{.box = {0, 0, 310, 24}, .size = 10};
    EXPECT_THAT(linesOf(speech, centred), ElementsAre("Oh my! I look so", "pretty, thank you"));
    EXPECT_EQ(layOut(speech, centred).size, 10);
    EXPECT_THAT(linesOf("aa bb cc dd\neeeeeee ff g", {.box = {0, 0, 100, 100}, .size = 10}),
                ElementsAre("aa bb", "cc dd", "eeeeeee", "ff g"));
    EXPECT_THAT(linesOf(speech, {.box = {0, 0, 400, 24}, .size = 10}), ElementsAre(speech));
    EXPECT_THAT(linesOf("Wow! I love my new look. Thank you!", {.box = {0, 0, 250, 24}, .size = 10}),
                ElementsAre("Wow! I love my new look.", "Thank you!"));

    TextStyle left = centred;
    left.align = Align::left;
    EXPECT_THAT(linesOf(speech, left), ElementsAre("Oh my! I look so pretty, thank", "you"));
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
