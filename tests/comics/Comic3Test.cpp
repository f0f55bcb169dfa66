#include <gtest/gtest.h>

#include <sstream>

#include "platform/MemoryStorage.h"
#include "platform/SilentAudio.h"
#include "platform/SilentVideo.h"
#include "playtest/Player.h"

namespace marivelle::playtest {
namespace {

/// Comic 3 with its real art, played up to a choice.
class Comic3Choices : public testing::Test {
protected:
    void play(const std::string& script) {
        std::istringstream text(script);
        player.play(readScript(text, "comic3"));
    }

    /// Parks the OK at that height, where the tap on the button finds it.
    bool tapRaisesOk(double okY, const std::string& button) {
        Clip& ok = okButton();
        ok.y = okY;
        ok.visible = false;
        const int before = run.heard("ok_btn_appear");
        play("tap " + button + "\nwait 10");
        return run.heard("ok_btn_appear") > before;
    }

    Clip& okButton() const {
        for (const ClipPtr& clip : run.shell().stage().root().family()) {
            if (clip->name == "btnOK") return *clip;
        }
        throw std::runtime_error("no OK");
    }

    SilentVideo video;
    SilentAudio audio;
    MemoryStorage storage;
    playtest::Run run{video, audio, storage, 1};
    Player player{run, 1};
};

// The dogs are offered while the OK waits at 960, and the places while it waits at 1000: a tap must raise it
// from there, and never bring it back down while it rises.
TEST_F(Comic3Choices, ADogTapRaisesTheOkOnlyFrom900Down) {
    play("start Comic3\nuntil Pet_3.pressable = true");
    EXPECT_FALSE(tapRaisesOk(899.9, "Pet_1"));
    EXPECT_TRUE(tapRaisesOk(900, "Pet_2"));
}

TEST_F(Comic3Choices, APlaceTapRaisesTheOkOnlyFromBelow800) {
    play(R"(start Comic3
until Pet_3.pressable = true
tap Pet_3
repeat 9
  until btnOK.pressable = true
  tap btnOK
end
until farm.pressable = true)");
    EXPECT_FALSE(tapRaisesOk(800, "park"));
    EXPECT_TRUE(tapRaisesOk(800.1, "beach"));
}

}  // namespace
}  // namespace marivelle::playtest
