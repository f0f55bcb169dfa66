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

TEST(TextLayout, MovesABreakThatReadsBadlyWhereTheLinesStillFit) {
    struct Case {
        std::string text;
        double letters;  ///< How many fit on a line.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        // A word alone on the last line takes one from the line above, and the article before that too.
        {"Oh my! I look so pretty, thank you", 31, {"Oh my! I look so pretty,", "thank you"}},
        {"Thank you for the stylish makeover", 25, {"Thank you for", "the stylish makeover"}},
        {"Wow! I love my new look. Thanks!", 25, {"Wow! I love my new look.", "Thanks!"}},
        // No line ends on an article, a lone "I" or a short word that leads on, if the next word can come
        // along.
        {"Oh, Marivelle! I have a little present for you.",
         25,
         {"Oh, Marivelle! I have", "a little present for you."}},
        {"I have been a mean sister. I am very sorry.",
         28,
         {"I have been a mean sister.", "I am very sorry."}},
        {"Up you get, Duke! It is time for our walk!", 24, {"Up you get, Duke!", "It is time for our walk!"}},
        {"Hmm... where can we go for a morning walk?", 22, {"Hmm... where can we go", "for a morning walk?"}},
        // Nor on a possessive, or on an article and the word after it, with the noun still to come.
        {"What do you think her sister put in the box?",
         26,
         {"What do you think", "her sister put in the box?"}},
        {"Whoops! I still need a good face treatment", 27, {"Whoops! I still need", "a good face treatment"}},
        // Nor on a sentence's first word, weighing every way of breaking the lines, not only the next word.
        {"Red, pink or maroon? Which lipstick is best for Marivelle?",
         26,
         {"Red, pink or maroon?", "Which lipstick is best", "for Marivelle?"}},
        {"Ahh, I feel so good and refreshed! Now I will get on with my English essay.",
         40,
         {"Ahh, I feel so good and refreshed!", "Now I will get on with my English essay."}},
        {"Knock, knock! Who can it be? Marivelle opens the door and gets a happy surprise.",
         20,
         {"Knock, knock!", "Who can it be?", "Marivelle opens", "the door and gets", "a happy surprise."}},
        {"Wake up, my sleepy pup! The sun is out and the birds are up!",
         11,
         {"Wake up, my", "sleepy pup!", "The sun", "is out and", "the birds", "are up!"}},
        // Nor a word alone on a line in the middle.
        {"One bright and sunny morning at the palace...",
         20,
         {"One bright and", "sunny morning", "at the palace..."}},
    };
    for (const Case& wrapped : cases) {
        const TextStyle style{.box = {0, 0, 10 * wrapped.letters, 100}, .size = 10};
        EXPECT_EQ(linesOf(wrapped.text, style), wrapped.lines) << wrapped.text;
        EXPECT_EQ(layOut(wrapped.text, style).size, 10) << wrapped.text;
    }
}

TEST(TextLayout, MendsABreakThatStillReadsBadlyWithALineMoreOrALittleSmaller) {
    struct Case {
        std::string text;
        double letters;  ///< How many fit on a line at the size asked.
        double room;     ///< How many lines fit at it.
        std::vector<std::string> lines;
        double size;
    };
    const std::vector<Case> cases{
        // One line more where the box has room for it, at the size asked.
        {"Wake up, my sleepy pup! The sun is out and the birds are up!",
         17,
         8,
         {"Wake up,", "my sleepy pup!", "The sun", "is out and", "the birds are up!"},
         10},
        {"Toot-toot! I bring you an invitation from the prince!",
         27,
         8,
         {"Toot-toot! I bring you", "an invitation from", "the prince!"},
         10},
        {"No more sums, Bruno! No more essays! Now it is time for fun!",
         28,
         8,
         {"No more sums, Bruno!", "No more essays!", "Now it is time for fun!"},
         10},
        {"Ahh, I feel so good and refreshed! Now I will get on with my English essay.",
         38,
         8,
         {"Ahh, I feel so good and refreshed!", "Now I will get on with", "my English essay."},
         10},
        // Else at a size a little smaller.
        {"Red, pink or maroon? Which lipstick is best for Marivelle?",
         31,
         2,
         {"Red, pink or maroon? Which lipstick", "is best for Marivelle?"},
         8.85},
        {"No more sums, Bruno! No more essays! Now it is time for fun!",
         35,
         2,
         {"No more sums, Bruno! No more essays!", "Now it is time for fun!"},
         9.6},
        {"Knock, knock! Who can it be? Marivelle opens the door.",
         13,
         8,
         {"Knock, knock!", "Who can it be?", "Marivelle opens", "the door."},
         8.49},
        {"A cat sat.", 8.5, 2, {"A cat sat."}, 8.49},
        // But no smaller than that, and no line more than the box has room for.
        {"A cat sat.", 8.3, 2, {"A cat", "sat."}, 10},
        {"We will have the best party ever", 16, 2, {"We will have the", "best party ever"}, 10},
    };
    for (const Case& wrapped : cases) {
        const TextStyle style{.box = {0, 0, 10 * wrapped.letters, 12 * wrapped.room}, .size = 10};
        EXPECT_EQ(linesOf(wrapped.text, style), wrapped.lines) << wrapped.text;
        EXPECT_NEAR(layOut(wrapped.text, style).size, wrapped.size, 0.01) << wrapped.text;
    }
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
