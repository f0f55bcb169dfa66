/*
 * Draws small made-up pictures through SdlVideo and checks the pixels that come out. The pictures
 * are encoded as lossless WebP in memory and handed over as functions that return the file, so a
 * test can count the reads, swap the content or damage it. Screen owns the video and keeps the
 * last capture, so show() has to come before a pixel or ink() is asked for. On its default display
 * one stage unit is one pixel.
 */
#include "platform/sdl/SdlVideo.h"

#include <gmock/gmock.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>

namespace marivelle {
namespace {

constexpr Colour black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF;
constexpr std::uint32_t solid = 0xFF000000;

using ArgbAt = std::function<std::uint32_t(int, int)>;

std::vector<std::uint8_t> lossless(const std::uint32_t* argb, int width, int height) {
    std::uint8_t* bytes = nullptr;
    const auto size =
        WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(argb), width, height, width * 4, &bytes);
    const std::vector file(bytes, bytes + size);
    WebPFree(bytes);
    return file;
}

/// A picture stored at two pixels a unit; `argbAt` is asked in whole units from its corner. With `bandRows`
/// it is stored as the art compiler stores a large one: bands of rows from `firstRow` down, each a frame.
Image picture(Rect area, const ArgbAt& argbAt, int bandRows = 0, int firstRow = 0) {
    const int width = static_cast<int>(area.width * 2), height = static_cast<int>(area.height * 2);
    std::vector<std::uint32_t> argb;
    // Halving the column and the row gives each unit two by two texels: at width 20, i = 23 is
    // column 3 of row 1 and asks for unit (1, 0). The swap gives the encoder its B, G, R, A byte
    // order on any machine.
    for (int i = 0; i < width * height; ++i)
        argb.push_back(SDL_SwapLE32(argbAt(i % width / 2, i / width / 2)));
    if (bandRows == 0)
        return {area, width, height, {1}, [file = lossless(argb.data(), width, height)] { return file; }};

    WebPMux* const mux = WebPMuxNew();
    // Rows above `firstRow` get no frame, which is how a damaged file is made: 240 rows in bands
    // of 80 start at 0, 80 and 160, and a `firstRow` of 80 leaves out the first.
    for (int top = firstRow; top < height; top += bandRows) {
        const std::vector band = lossless(&argb[top * width], width, std::min(bandRows, height - top));
        WebPMuxFrameInfo frame{};
        frame.bitstream = {band.data(), band.size()};
        frame.y_offset = top;
        frame.id = WEBP_CHUNK_ANMF;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        // The 1 makes the mux copy the band, whose bytes are gone after this turn of the loop.
        WebPMuxPushFrame(mux, &frame, 1);
    }
    const WebPMuxAnimParams still{.bgcolor = 0, .loop_count = 1};
    WebPMuxSetAnimationParams(mux, &still);
    WebPData assembled{};
    WebPMuxAssemble(mux, &assembled);
    WebPMuxDelete(mux);
    const std::vector file(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    return {area, width, height, {1}, [file] { return file; }};
}

Image block(Rect area, Colour colour) {
    return picture(area, [=](int, int) { return solid | colour; });
}

// The command holds a pointer, so the image must outlive the list; a temporary will not do.
DrawImage at(const Image& image, Point place = {}, Paint paint = {}) {
    return {&image, {.tx = place.x, .ty = place.y}, paint};
}

// Each channel may be off by two, for rounding in the blend. Against 0x808080, 0x7F8182 passes and
// 0x838080 fails.
MATCHER_P(IsAbout, colour, "") {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 2) {
            *result_listener << "which is 0x" << std::hex << arg;
            return false;
        }
    }
    return true;
}

class Screen {
public:
    explicit Screen(Size size = {480, 800}) : video({size, true, MARIVELLE_FONT_DIR}) {}

    void show(std::vector<DrawCommand> commands, Colour background = black) {
        pixels_ = video.capture({background, std::move(commands)});
    }

    Colour operator()(int x, int y) const {
        // Before the first show() there are no pixels and at() throws. Except in the last row, an
        // x beyond the right edge lands in the next row instead.
        const auto* pixel = &pixels_.rgba.at(std::size_t{4} * (y * pixels_.size.width + x));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// The box round all that is not black.
    Rect ink() const {
        Rect box;
        // This needs a black background and a display without the surround, which is not black and
        // would count as ink.
        for (int y = 0; y < pixels_.size.height; ++y) {
            for (int x = 0; x < pixels_.size.width; ++x) {
                if ((*this)(x, y) != black) box = box.united({1.0 * x, 1.0 * y, 1, 1});
            }
        }
        return box;
    }

    SdlVideo video;

private:
    Pixels pixels_;
};

TEST(SdlVideo, FitsAndCentresTheStageAndClipsToTheScreenArea) {
    const Image dot = block({0, 0, 10, 10}, red);
    const DrawImage everywhere{&dot, {.a = 400, .d = 400, .tx = -2000, .ty = -2000}, {}};
    // A display of 800 by 400 takes the 480 by 800 stage at scale 0.5, from column 280; 60 units
    // more at either side, or 30 pixels, give 250 and 300. At 480 by 1200 the scale is 1, the
    // stage starts at row 200, and 134 units more above and below give 66 and 1068.
    for (const auto& [size, shown] : {std::pair{Size{800, 400}, Rect{250, 0, 300, 400}},
                                      std::pair{Size{480, 1200}, Rect{0, 66, 480, 1068}}}) {
        Screen screen(size);
        screen.show({everywhere}, white);
        const auto left = static_cast<int>(shown.x);
        const auto top = static_cast<int>(shown.y);
        const auto right = static_cast<int>(shown.right());
        const auto bottom = static_cast<int>(shown.bottom());
        EXPECT_THAT(screen(left, top), IsAbout(red));
        EXPECT_THAT(screen(right - 1, bottom - 1), IsAbout(red));
        // Beyond lies neither the picture nor the stage's own colour, but the dark surround.
        EXPECT_THAT(left > 0 ? screen(left - 1, top) : screen(left, top - 1), IsAbout(0x2A0B3E));
        EXPECT_THAT(left > 0 ? screen(right, top) : screen(left, bottom), IsAbout(0x2A0B3E));
    }
}

TEST(SdlVideo, TintsAndFadesOnlyWhereThePictureIs) {
    const Image half = picture({0, 0, 40, 20}, [](int x, int) { return x < 20 ? solid | red : 0; });
    Screen screen;
    // The colour is `keep` times the picture plus `add`, which alpha then mixes with what lies
    // below. Half of red plus half of green gives 0x808000; full green at half alpha over blue
    // gives 0x008080. An alpha of 1.7 has to count as 1.
    screen.show(
        {at(half, {0, 0}, {.keep = 0.5, .add = {0, 0.5, 0}}),
         at(half, {0, 40}, {.alpha = 0.5, .keep = 0, .add = {0, 1, 0}}), at(half, {0, 80}, {.alpha = 1.7F})},
        blue);
    EXPECT_THAT(screen(10, 10), IsAbout(0x808000));
    EXPECT_THAT(screen(30, 10), IsAbout(blue));
    EXPECT_THAT(screen(10, 50), IsAbout(0x008080));
    EXPECT_THAT(screen(10, 90), IsAbout(red));
}

TEST(SdlVideo, LeavesNoFringeRoundATurnedPicture) {
    const Image disc = picture(
        {-20, -20, 40, 40}, [](int x, int y) { return std::hypot(x - 20, y - 20) < 15 ? solid | white : 0; });
    Screen screen;
    // The transparent texels are stored as black. If the edge blended towards that black, the
    // white disc would show a dark rim on white. Row 30 passes near its middle and so meets the
    // rim twice.
    screen.show({DrawImage{&disc, {0.8, 0.6, -0.6, 0.8, 30.3, 30.3}, {}}}, white);
    for (int x = 0; x < 60; ++x) EXPECT_THAT(screen(x, 30), IsAbout(white)) << x;
}

TEST(SdlVideo, KeepsABackdropCrispBetweenPixels) {
    const Image stripes =
        picture({0, 0, 480, 200}, [](int x, int) { return solid | (x % 2 ? white : black); });
    Screen screen;
    // Stripes one unit wide would turn grey if drawn 0.4 off the pixel grid. They stay pure if the
    // picture moves to a whole pixel, here 0, which leaves even columns black.
    screen.show({at(stripes, {0.4, 0.4})});
    EXPECT_THAT(screen(300, 50), IsAbout(black));
    EXPECT_THAT(screen(301, 50), IsAbout(white));
}

TEST(SdlVideo, PutsEachTexelOfABackdropOnAPixelOfItsOwn) {
    const auto noise = [](int x, int y) {
        return solid | ((x * 73U + y * 151U) * 2654435761U >> 8 & 0xFFFFFF);
    };
    const Image backdrop = picture({0, 0, 480, 200}, noise);
    Screen screen;
    screen.show({at(backdrop, {0.4, -0.3})});
    for (int y = 1; y < 199; ++y) {
        for (int x = 1; x < 479; ++x) ASSERT_EQ(screen(x, y), noise(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

TEST(SdlVideo, DrawsEveryPartOfAHollowPictureExactlyOnce) {
    const auto inRing = [](int x, int y) { return std::abs(std::hypot(x - 150, y - 150) - 125) < 20; };
    const Image ring = picture({0, 0, 300, 300}, [&](int x, int y) { return inRing(x, y) ? 0x80FFFFFF : 0; });
    Screen screen;
    // White at half alpha over black gives 0x80. Parts that overlapped would come to about 0xC0
    // and a gap would be black, so one expected value catches both.
    screen.show({at(ring, {10.5, 10.3})});
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (std::abs(std::hypot(x - 150, y - 150) - 125) > 17) continue;
            ASSERT_THAT(screen(x + 10, y + 10), IsAbout(0x808080)) << x << "," << y;
        }
    }
}

TEST(SdlVideo, MasksNestedLayersAndStartsEachOneEmpty) {
    const Image sheet = block({0, 0, 100, 100}, red);
    const Image hole = block({0, 0, 40, 40}, white);
    const Rect area{0, 0, 80, 100};
    Screen screen;
    // The hole reaches from 60 to 100 across but the layer ends at 80, so the mask leaves red in
    // columns 60 to 79. The layer with an empty area must swallow its sheet, and the last one must
    // not bring back what an earlier layer held.
    screen.show({BeginLayer{area}, at(sheet), BeginLayer{area}, at(hole, {60, 10}), EndLayer{true},
                 EndLayer{}, BeginLayer{{}}, at(sheet), EndLayer{}, BeginLayer{area}, EndLayer{},
                 at(hole, {200, 200})});
    EXPECT_THAT(screen(70, 30), IsAbout(red));
    EXPECT_THAT(screen(30, 30), IsAbout(black)) << "outside the mask";
    EXPECT_THAT(screen(90, 30), IsAbout(black)) << "outside the layer";
    EXPECT_THAT(screen(220, 220), IsAbout(white)) << "after the layers";

    screen.show({BeginLayer{area}, EndLayer{}});
    EXPECT_TRUE(screen.ink().empty());
}

TEST(SdlVideo, FollowsABrushAsItPaintsAndErases) {
    const Image sheet = block({0, 0, 100, 100}, red);
    const auto coverage = std::make_shared<Coverage>();
    const auto dab = [&](int x, int y) {
        // The grid of cells starts 60 units left of the stage and 27 above it, so stage unit (10,
        // 10) is cell (70, 37).
        const Coverage::Patch patch{x + 60, y + 27, 10, 10};
        for (int i = 0; i < 100; ++i)
            coverage->cells[(patch.y + i / 10) * Coverage::width + patch.x + i % 10] = 255;
        coverage->changes.push_back(patch);
    };
    Screen screen;
    const auto show = [&](bool erase) {
        screen.show({BeginLayer{sheet.area}, at(sheet),
                     ApplyCoverage{coverage, coverage->changes.size(), erase}, EndLayer{}});
    };

    dab(10, 10);
    show(false);
    EXPECT_EQ(screen.ink(), (Rect{10, 10, 10, 10}));
    dab(50, 20);
    dab(30, 70);
    show(false);
    EXPECT_EQ(screen.ink(), (Rect{10, 10, 50, 70}));
    show(true);
    EXPECT_THAT(screen(55, 25), IsAbout(black));
    EXPECT_THAT(screen(55, 55), IsAbout(red));
}

TEST(SdlVideo, SkipsOnlyWhatABackdropReallyHides) {
    const Image wall = block(bleedArea, blue);
    Image dot = block({0, 0, 10, 10}, red);
    int reads = 0;
    dot.read = [&reads, read = dot.read] { return ++reads, read(); };
    Screen screen;
    screen.show({at(dot), at(wall)});
    EXPECT_EQ(reads, 0);

    screen.show({at(dot), at(wall, {}, {.alpha = 0.5})});
    EXPECT_THAT(screen(5, 5), IsAbout(0x800080));
    // The layer cuts the wall down to 10 by 10 units, so it no longer hides the dot. The dot's
    // texture is still held from the list before, which keeps the count at 1.
    screen.show({at(dot), BeginLayer{{50, 50, 10, 10}}, at(wall), EndLayer{}});
    EXPECT_THAT(screen(5, 5), IsAbout(red));
    EXPECT_EQ(reads, 1);
}

TEST(SdlVideo, ReadsAPictureAgainAfterReleaseOrResetAndSurvivesDamage) {
    Image image = block({0, 0, 10, 10}, red);
    Screen screen;
    screen.video.prepare(image);
    // The video goes on with the texture it holds for this Image object; a new `read` has no
    // effect until that texture is dropped or released.
    image.read = block(image.area, blue).read;
    screen.show({at(image)});
    EXPECT_THAT(screen(5, 5), IsAbout(red));

    screen.video.dropTextures();
    screen.show({at(image)});
    EXPECT_THAT(screen(5, 5), IsAbout(blue));

    // A list unchanged but for what its picture holds, as when a new picture takes the place of an old one.
    screen.video.release(image);
    image.read = block(image.area, red).read;
    screen.show({at(image)});
    EXPECT_THAT(screen(5, 5), IsAbout(red));

    screen.video.release(image);
    image.read = [file = image.read()] { return std::vector(file.begin(), file.end() - 8); };
    // Adding 1 to each channel turns whatever is drawn white, so even a picture decoded as opaque
    // black would leave ink.
    screen.show({at(image, {}, {.add = {1, 1, 1}})});
    EXPECT_TRUE(screen.ink().empty());
}

TEST(SdlVideo, MakesRoomWithPicturesNoLongerShownButNeverWithThoseOnShow) {
    // Each solid, drawn at half alpha so that none hides another, at one texel a unit: ten of the large ones
    // come to more than a small display keeps.
    const auto counted = [](Rect area, int& reads) {
        const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
        const std::vector argb(static_cast<std::size_t>(width) * height, SDL_SwapLE32(solid | red));
        return Image{area, width, height, {1}, [&reads, file = lossless(argb.data(), width, height)] {
                         return ++reads, file;
                     }};
    };
    int shownReads = 0, otherReads = 0, smallReads = 0;
    std::vector<Image> shown, others;
    for (int i = 0; i < 10; ++i) shown.push_back(counted({0, 0, 400, 400}, shownReads));
    for (int i = 0; i < 8; ++i) others.push_back(counted({0, 0, 400, 400}, otherReads));
    const Image dot = counted({0, 0, 10, 10}, smallReads), extra = counted({0, 0, 200, 100}, smallReads);
    // The commands point into the two vectors, so those must be full before the first scene is
    // made and must not grow afterwards.
    const auto scene = [&](double dotAt, bool withExtra) {
        std::vector<DrawCommand> commands;
        for (const Image& image : shown) commands.emplace_back(at(image, {}, {.alpha = 0.5}));
        commands.emplace_back(at(dot, {dotAt, 600}));
        if (withExtra) commands.emplace_back(at(extra, {200, 650}));
        return commands;
    };

    Screen screen;
    // The kept picture is drawn whole, then only where the dot moves.
    for (const double dotAt : {10, 20, 30}) screen.show(scene(dotAt, false));
    // The extra picture asks for room while the others are all on show, so none of the ten may
    // give way to it.
    screen.show(scene(40, true));
    screen.video.repaint();
    screen.show(scene(40, true));
    EXPECT_EQ(shownReads, 10);

    // Another scene, with the first's pictures parked beyond the display: they are read again as it comes
    // back.
    std::vector<DrawCommand> elsewhere;
    for (const Image& image : shown) elsewhere.emplace_back(at(image, {2000, 0}, {.alpha = 0.5}));
    for (const Image& image : others) elsewhere.emplace_back(at(image, {}, {.alpha = 0.5}));
    screen.show(elsewhere);
    screen.show(scene(40, true));
    EXPECT_GT(shownReads, 10);
}

TEST(SdlVideo, PutsEachBandOfALargePictureInItsRowsAtEverySize) {
    // Stripes that do not keep to the bands: red, then blue from unit 30, then white from unit 90.
    const ArgbAt stripes = [](int, int y) { return solid | (y < 30 ? red : y < 90 ? blue : white); };
    // Bands of 80 rows are 40 units each and meet at units 40 and 80, while the colours change at
    // 30 and 90. A band out of place thus shows a wrong colour at a sampled unit.
    const Image image = picture({0, 0, 100, 120}, stripes, 80);
    Screen screen;
    for (const double scale : {1.0, 0.45, 2.0}) {
        // Without this, a size could be drawn from the texture left by the size before.
        screen.video.release(image);
        screen.show({DrawImage{&image, {.a = scale, .d = scale}, {}}});
        for (const auto& [y, colour] :
             {std::pair{3, red}, {26, red}, {34, blue}, {60, blue}, {86, blue}, {94, white}, {117, white}}) {
            EXPECT_THAT(screen(static_cast<int>(50 * scale), static_cast<int>(y * scale)), IsAbout(colour))
                << "unit " << y << " at " << scale;
        }
    }

    // One that does not start at the top is damaged, and draws nothing.
    const Image gapped = picture({0, 0, 100, 120}, stripes, 80, 80);
    screen.show({at(gapped)});
    EXPECT_TRUE(screen.ink().empty());
}

TEST(SdlVideo, KeepsTextInItsBoxAndTypedLettersInPlace) {
    const std::string words = "Marivelle is getting ready for the grand ball, and she needs your help today!";
    const Rect box{100, 100, 200, 70};
    for (const Typeface typeface : {Typeface::script, Typeface::plain}) {
        Screen screen({960, 1600});
        const auto inkOf = [&](std::size_t shown) {
            screen.show({DrawText{words, shown, {.box = box, .typeface = typeface, .size = 30}, {}, {}}});
            return Matrix{.a = 0.5, .d = 0.5}.apply(screen.ink());
        };
        const Rect whole = inkOf(words.size());
        // The two are equal only if no ink lies outside the box. A height above 45 at size 30
        // means that the text was broken into lines.
        EXPECT_EQ(whole.intersected(box), whole);
        EXPECT_NEAR(whole.centre().x, box.centre().x, 2);
        EXPECT_GT(whole.height, 45);

        // The first word has nine letters. One letter must start where nine do: centring just the
        // letters shown would make them wander as they are typed.
        const Rect letter = inkOf(1);
        const Rect word = inkOf(9);
        EXPECT_EQ(letter.x, word.x);
        EXPECT_LT(letter.width, word.width / 2);
    }
}

}  // namespace
}  // namespace marivelle
