#include "widgets/Typewriter.h"

#include <gmock/gmock.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

TEST(Typewriter, TypesOneCharacterAFrameBetweenItsTwoSounds) {
    Stage stage;
    std::vector<std::string> log;
    Typewriter typewriter(stage.root(), [&](std::string_view effect) { log.emplace_back(effect); });
    typewriter.setupTextBox(stage.root(), {100, 50, 0, 0, 20});
    typewriter.type("né!", [&] { log.emplace_back("done"); });
    for (int i = 0; i < 6; ++i) {
        runFrames(stage, 1);
        log.emplace_back(stage.root().textAt("textField").text());
    }
    EXPECT_THAT(log, testing::ElementsAre("writing_sound", "", "n", "né", "né!", "stop_writing_sound", "done",
                                          "né!", "né!"));
}

}  // namespace
}  // namespace marivelle::test
