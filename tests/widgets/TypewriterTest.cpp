#include "widgets/Typewriter.h"

#include <gmock/gmock.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

TEST(Typewriter, TypesOneCharacterAFrameBetweenItsTwoSounds) {
    Stage stage;
    std::vector<std::string> log;
    Typewriter typewriter(stage.root(), [&](std::string_view effect) { log.emplace_back(effect); });
    typewriter.setupTextBox(stage.root(), {100, 50, 0, 0, 20}, 100);
    typewriter.type("né!", [&] { log.emplace_back("done"); });
    for (int i = 0; i < 6; ++i) {
        runFrames(stage, 1);
        log.emplace_back(stage.root().textAt("textField").text());
    }
    EXPECT_THAT(log, testing::ElementsAre("writing_sound", "", "n", "né", "né!", "stop_writing_sound", "done",
                                          "né!", "né!"));
}

// Speech is set in print at its own size; only the frame of its box, where it cuts into the field, limits
// how far its lines may reach, and so how much a long speech shrinks.
TEST(Typewriter, SetsSpeechAtItsSizeWithinTheFrameOfItsBox) {
    struct Case {
        SpeechLayout layout;
        double reach;
        Rect words;
    };
    for (const auto& [layout, reach, words] : {Case{{350, 100, -175, -20, 28}, 100, {-175, -20, 350, 100}},
                                               Case{{350, 100, -175, -20, 28}, 55, {-175, -20, 350, 75}},
                                               Case{{420, 100, -210, -10, 28}, 57, {-200, -10, 400, 67}}}) {
        Stage stage;
        Typewriter typewriter(stage.root(), [](std::string_view) {});
        typewriter.setupTextBox(stage.root(), layout, reach);
        const TextStyle& style = stage.root().textAt("textField").style;
        // The field keeps the geometry that it was given; the frame only narrows where its words go.
        EXPECT_EQ(style.box, (Rect{layout.x, layout.y, layout.width, layout.height}));
        EXPECT_EQ(style.box.intersected(style.frame), words);
        EXPECT_EQ(style.size, 28);
        EXPECT_EQ(style.typeface, Typeface::plain);
    }
}

}  // namespace
}  // namespace marivelle::test
