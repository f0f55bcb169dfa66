#include <gtest/gtest.h>

#include <sstream>

#include "platform/MemoryStorage.h"
#include "platform/SilentAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "playtest/Player.h"

namespace marivelle {
namespace {

// The title, the map as it scrolls, a comic, level 1 with its tray, a brush and confetti, level 2's shower,
// and level 3 played at random.
constexpr const char* script = R"(
start Welcome
until btnPlay.pressable = true
wait 40
monkey 20
start LevelSelection
wait 40
press 60,200
move 60,600 20
release
wait 20
start Comic1
monkey 30
start Level1
wait 40
repeat 6
tap btnNext
wait 17
end
tap eyeshadow
wait 10
press eyeshadowBrush
wait 20
aim es1
scribble hitEyeshadow1 80
release
repeat 5
tap btnNext
wait 17
end
wait 200
start Level2
wait 40
press handShower
move 300,400 5
rub faceHit 60
release
start Level3
monkey 60 stay
)";

/// Shows each new picture on a display that keeps its picture and changes only what has changed. Now and
/// then it also draws that picture whole on another one, which draws even what is hidden, and the two must
/// be the same.
class Twin final : public Video {
public:
    Size size() const override { return kept.size(); }
    void requestLowQuality() override {}
    void prepare(const Image& image) override {
        kept.prepare(image);
        whole.prepare(image);
    }
    void release(const Image& image) override {
        kept.release(image);
        whole.release(image);
    }
    void draw(const DrawList& list) override { kept.draw(list); }
    Pixels capture(const DrawList& list) override { return kept.capture(list); }

    /// Whether the kept picture is the whole one.
    testing::AssertionResult matches(const DrawList& list) {
        const Pixels drawn = kept.capture(list);
        whole.repaint();
        const Pixels expected = whole.capture(list);
        for (std::size_t i = 0; i < drawn.rgba.size(); ++i) {
            if (drawn.rgba[i] == expected.rgba[i]) continue;
            const std::size_t pixel = i / 4;
            return testing::AssertionFailure()
                   << "pixel " << pixel % drawn.size.width << "," << pixel / drawn.size.width << " is "
                   << int{drawn.rgba[i]} << " in place of " << int{expected.rgba[i]};
        }
        return testing::AssertionSuccess();
    }

    // Not a whole number of pixels to a unit, and with room beside the stage.
    SdlVideo kept{{.size = Size{768, 1024}, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts"}};
    SdlVideo whole{{.size = Size{768, 1024},
                    .offscreen = true,
                    .fonts = MARIVELLE_ASSET_DIR "/fonts",
                    .skipHidden = false}};
};

TEST(KeptPicture, ChangingOnlyWhatChangedDrawsWhatAWholeRedrawDraws) {
    Twin video;
    SilentAudio audio;
    MemoryStorage storage;
    playtest::Run run(video, audio, storage, 3);
    std::optional<DrawList> shown;
    int pictures = 0, compared = 0;
    run.stepper = [&](Shell& shell) {
        shell.step();
        DrawList list = shell.drawList();
        if (list == shown) return;
        if (++pictures % 5 == 0) {
            ASSERT_TRUE(video.matches(list))
                << "at picture " << pictures << ", step " << shell.stage().steps();
            ++compared;
        } else {
            video.draw(list);
        }
        shown = std::move(list);
    };
    std::istringstream text(script);
    playtest::Player(run, 3).play(playtest::readScript(text, "kept"));
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace marivelle
