#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "platform/MemoryStorage.h"
#include "platform/SilentAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "playtest/Player.h"

namespace marivelle {
namespace {

/// A part plays its way to a screen unseen, and then plays on with each new picture shown.
struct Part {
    const char* unseen;
    const char* shown;
};

// The title, the map as it scrolls, a comic and a page of each of the others, level 1 with its tray, a brush
// and confetti, level 2's shower, level 3 played at random, level 4's lather as it comes and as the rinse
// begins, and level 5's polish on nails that their outlines mask, under the pause popup as it comes and goes.
const std::array parts{
    Part{"", R"(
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
start Comic2
wait 30
start Comic3
wait 30
start Comic4
wait 30
start Comic5
wait 30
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
)"},
    Part{R"(
include level4/level4.steps
start Level4
wait 20
mixOil
oilPage
combPage
steamPage
)",
         R"(
takeShampoo shampoo2
roundHair
release
until dragObject.exists = false
press handShower1
move 95,630 6
move 80,380 8
release
)"},
    Part{R"(
include level5/level5.steps
start Level5
dressRoyally
careFor Left
openList btnNailShape
tap Shape_2
openList btnNailPolish
tap NailPolish_1
)",
         R"(
press btnNailPolish
wait 16
aim hit1_Left 1
wait 12
putBack
back
wait 20
tap btnPlayP
wait 10
)"},
};

/// Shows each new picture on a display that keeps its picture and changes only what has changed: on the
/// display's own kept frame, or on a picture of the game's own, as most windows need. Now and then it also
/// draws that picture whole on another one, which draws even what is hidden, and the two must be the same.
class Twin final : public Video {
public:
    explicit Twin(bool useDisplayFrame)
        : kept({.size = screen,
                .offscreen = true,
                .fonts = MARIVELLE_ASSET_DIR "/fonts",
                .useDisplayFrame = useDisplayFrame}) {}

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

private:
    // Not a whole number of pixels to a unit, and with room beside the stage.
    static constexpr Size screen{768, 1024};
    SdlVideo kept;
    SdlVideo whole{
        {.size = screen, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts", .skipHidden = false}};
};

/// With the display's frame, or with a picture of the game's own.
class KeptPicture : public testing::TestWithParam<bool> {};

TEST_P(KeptPicture, ChangingOnlyWhatChangedDrawsWhatAWholeRedrawDraws) {
    Twin video(GetParam());
    SilentAudio audio;
    MemoryStorage storage;
    playtest::Run run(video, audio, storage, 3);
    playtest::Player player(run, 3);
    std::optional<DrawList> shown;
    bool seen = false;
    int pictures = 0, compared = 0;
    run.stepper = [&](Shell& shell) {
        shell.step();
        if (!seen || HasFatalFailure()) return;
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
    for (const Part& part : parts) {
        for (const bool show : {false, true}) {
            seen = show;
            std::istringstream text(show ? part.shown : part.unseen);
            // The play folder, for the steps that the parts include.
            player.play(playtest::readScript(text, MARIVELLE_PLAY_DIR "/kept"));
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(compared, 400);
}

// The two run side by side.
INSTANTIATE_TEST_SUITE_P(, KeptPicture, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "OnTheDisplaysFrame" : "OnItsOwnPicture";
});

}  // namespace
}  // namespace marivelle
