/*
 * Compiles small SVG drawings into a real pack, loads it again and checks the clips, touch areas
 * and pictures that come out. `compile` makes the whole trip and puts class T on the stage, so the
 * text that it gets must define a symbol T. Other drawings that the text uses, such as parts.svg,
 * have to be written before that call. Afterwards `package` holds the loaded pack, for tests that
 * look at its manifest or images. The last test works without the fixture, on the game's own
 * packages.
 */
#include "artc/Compiler.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <webp/decode.h>

#include "artc/Files.h"
#include "artc/Pack.h"
#include "artc/Shades.h"
#include "stage/Stage.h"

namespace marivelle {
namespace {

namespace fs = std::filesystem;

struct Artc : testing::Test {
    // The process id keeps test programs that run at the same time out of one another's folder.
    // Within one program the destructor removes the folder before the next test makes it again.
    const fs::path folder = testing::TempDir() + "marivelle-art-" + std::to_string(getpid());
    Stage stage;
    std::shared_ptr<const Package> package;

    // The drawings use names that they do not define themselves, such as the class `ball` and the
    // filter `#soft`, so the house style sheet and paints have to lie beside them.
    Artc() {
        fs::create_directories(folder);
        for (const char* file : {"house.css", "paints.svg"})
            fs::copy(fs::path(MARIVELLE_ART_SOURCES) / file, folder);
    }

    ~Artc() override { fs::remove_all(folder); }

    // The text starts on line 2 of its file.
    void write(const std::string& name, const std::string& text) const {
        artc::writeFile(folder / name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + text + "</svg>");
    }

    Clip& compile(const std::string& text) {
        write("test.svg", text);
        artc::Library library(folder);
        artc::Compiler compiler(library);
        for (const artc::Element& symbol : library.open(folder / "test.svg").classes())
            compiler.addClass(symbol);
        // The picture cache lies inside the test's folder and goes with it, so a picture drawn for
        // one test is not reused in another.
        artc::Pack(compiler.draft(), artc::PictureCache(folder / "cache")).save(folder / "test.pack");
        package = Package::load(folder / "test.pack");
        stage.library().add("test", package);
        return stage.root().add("T");
    }

    // The stored colour in the middle of the one picture that a clip shows.
    static Colour colourOf(const Clip& clip) {
        DrawList list;
        clip.draw(list, {}, {});
        // Throws if nothing is drawn, or if the first command is not a picture.
        const Image& image = *std::get<DrawImage>(list.commands.at(0)).image;
        // The index is the middle row times the width, plus half a row: 10 * 20 + 10 = 210 for a
        // picture of 20 by 20. The mask drops the alpha.
        return pixelsOf(image).at(image.height / 2 * image.width + image.width / 2) & 0xFFFFFF;
    }

    // ARGB, not premultiplied.
    static std::vector<std::uint32_t> pixelsOf(const Image& image) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
        const auto file = image.read();
        // The bytes come as blue, green, red, alpha, which a little-endian machine reads as one
        // 0xAARRGGBB number. A row takes four bytes a pixel, without padding.
        WebPDecodeBGRAInto(file.data(), file.size(), reinterpret_cast<std::uint8_t*>(pixels.data()),
                           pixels.size() * 4, image.width * 4);
        return pixels;
    }
};

MATCHER_P(LooksLike, colour, "looks like " + artc::formatColour(colour)) {
    *result_listener << artc::formatColour(arg & 0xFFFFFF);
    // Each channel may be off by 14 on its own: for 0x00FF00, 0x0EF10E still passes and 0x0FFF00
    // does not.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(colour >> shift & 255)) <= 14;
    });
}

TEST_F(Artc, NamesZonesAndPadsBecomeClipsBoxesAndTouchAreas) {
    const Clip& clip = compile(R"svg(<symbol id="T">
        <g transform="translate(100 0)"><g name="button" input="self"><circle r="10"/><circle pad="" r="32"/></g></g>
        <rect zone="hit" x="200" y="10" width="30" height="40"/>
        <g name="arm" pivot="300 5" transform="scale(-1 1)" opacity=".5" hidden=""><circle cx="300" r="9"/></g>
    </symbol>)svg");
    // Only the drawn circle counts, 2 * 10 wide. The pad would make it 64.
    EXPECT_NEAR(clip.at("button").bounds().width, 20, 1);
    EXPECT_EQ(stage.targetAt({128, 0}).name, "button");
    // The pad is tested as a circle, not as its box: this point is 28 right of and 28 below the
    // centre at 100, 0, so about 39.6 away, beyond the radius of 32. The point before it is only
    // 28 away.
    EXPECT_EQ(stage.targetAt({128, 28}).name, "");
    EXPECT_EQ(clip.at("hit").bounds(), (Rect{200, 10, 30, 40}));
    // A zone gives a box to measure by, but takes no touches.
    EXPECT_EQ(stage.targetAt({210, 20}).name, "");
    // The clip's origin is its pivot, carried through the transform: 300, 5 mirrored in x gives
    // -300, 5.
    EXPECT_EQ(static_cast<const Pose&>(clip.at("arm")),
              (Pose{.x = -300, .y = 5, .scaleX = -1, .alpha = 0.5}));
    EXPECT_FALSE(clip.at("arm").visible);
}

TEST_F(Artc, KeysCarryOverWithinALabelAndStartAgainAtTheNext) {
    Clip& clip = compile(R"svg(<symbol id="T" frames="20" labels="rise:1 rest:11" stop="20">
        <g name="body" transform="translate(0 100)"><circle name="ball" cx="1" r="5" keys="5: x=40 linear; 9: y=-8 linear"/></g>
        <circle name="late" on="rest" r="5"/>
    </symbol>)svg");
    // Frame 3 is halfway from frame 1 to the key at 5, so x is 20. Frame 7 is halfway from 5 to 9,
    // so y is -4, while x keeps the 40 that the second key does not mention. Frame 10 holds the
    // last values, and frame 11 opens `rest`, where the ball is back at its start. The positions
    // are those inside `body`, so its 100 does not show.
    for (const auto& [frame, position] :
         std::map<int, Point>{{3, {20, 0}}, {7, {40, -4}}, {10, {40, -8}}, {11, {}}}) {
        clip.gotoAndStop(frame);
        EXPECT_EQ(clip.at("body.ball").position(), position) << frame;
        EXPECT_EQ(clip.find("late") != nullptr, frame > 10) << frame;
    }
}

TEST_F(Artc, AFadeMakesAGroupLiveAndStaysWithItsSymbolAndAnInBetweenIsAPartOfItsOwn) {
    compile(R"svg(<symbol id="T" states="calm glad" fade="4">
        <g fade="2"><circle r="5" on="glad" shut=""/><circle r="4" between=""/><circle r="3" between="half"/>
        <circle r="2" between="instead"/></g>
        </symbol>)svg");
    const Manifest& manifest = package->manifest();
    const SymbolData& face = manifest.symbols.at(manifest.classes.at("T"));
    EXPECT_EQ(face.fade, 4);
    // The group is stored as a symbol of its own, so the child's index leads back into the same
    // symbol table. Its fade of 2 and the outer 4 do not mix.
    const SymbolData& eyes = manifest.symbols.at(face.children.at(0).index);
    EXPECT_EQ(eyes.fade, 2);
    ASSERT_EQ(eyes.children.size(), 4);
    EXPECT_EQ(eyes.children.at(0).between, Placement::Between::none);
    EXPECT_TRUE(eyes.children.at(0).shut);
    // An empty `between` means the shut kind. That is apart from the `shut` attribute, which marks
    // the first circle and leaves its `between` at none.
    EXPECT_EQ(eyes.children.at(1).between, Placement::Between::shut);
    EXPECT_EQ(eyes.children.at(2).between, Placement::Between::half);
    EXPECT_FALSE(eyes.children.at(2).shut);
    EXPECT_EQ(eyes.children.at(3).between, Placement::Between::instead);
}

TEST_F(Artc, AReusedDrawingIsStoredOncePerColourAndSharpAtItsLargest) {
    write("parts.svg", R"svg(<defs><symbol id="Doll"><g slot="Hat"><circle name="cap" r="3"/></g></symbol>
        <path id="gem" class="ball" d="M0 0H40L20 40Z"/></defs>)svg");
    const Clip& clip = compile(R"svg(<symbol id="T">
        <use href="parts.svg#gem" name="a"/><use href="parts.svg#gem" name="b" transform="scale(2)" zoom="2"/>
        <use href="parts.svg#Doll" name="doll"><use into="Hat" href="parts.svg#gem" name="c" style="--c:#00f"/></use>
    </symbol>)svg");
    // What a use puts into a slot replaces the slot's own drawing, so the cap gives way to the
    // gem.
    EXPECT_EQ(clip.find("doll.Hat.cap"), nullptr);
    EXPECT_NE(clip.find("doll.Hat.c"), nullptr);
    // One picture serves both `a` and `b`, and the blue gem needs the second. The replaced cap is
    // not stored, or there would be a third.
    ASSERT_EQ(package->images().size(), 2U);
    const Image& gem = package->images().front();
    // `a` is shown at 1, `b` at 2, and the zoom of 2 on top of that makes 4.
    EXPECT_THAT(gem.scales, testing::ElementsAre(1, 2, 4));
    // Pixels for each unit of the drawing, for the one picture that both uses share.
    EXPECT_NEAR(gem.width / gem.area.width, 9, 0.01);
}

TEST_F(Artc, APartCanBeSparedTheZoomOfWhatHoldsIt) {
    compile(R"svg(<symbol id="T"><g name="doll" zoom="3">
        <circle name="head" r="5"/><circle name="skirt" r="9" zoom="off"/>
    </g></symbol>)svg");
    // Pictures stand in drawing order here, the head first. The head is shown at 1 and at the
    // doll's zoom of 3; the skirt opts out and keeps 1 alone.
    EXPECT_THAT(package->images().front().scales, testing::ElementsAre(1, 3));
    EXPECT_THAT(package->images().back().scales, testing::ElementsAre(1));
}

TEST_F(Artc, ColoursFollowTheCascadeAcrossUsesAndFiles) {
    write("parts.svg", R"svg(<defs><rect id="tile" width="20" height="20" fill="url(#paint)"/>
        <linearGradient id="paint"><stop stop-color="var(--c)"/></linearGradient></defs>)svg");
    // An id is looked up in the file that names it, so `#paint` is blue by way of parts.svg and
    // green in the test's own drawing. A `-line` colour follows its base: with
    // `--c:var(--picked)`, `--c-line` is the `--picked-line` of the symbol, 0xFFFF00. A base set
    // to a plain colour gets a line shade worked out from it, ahead of the inherited one, so
    // #5fd3c4 gives 0x1D7C7C and not 0xFF00FF.
    const std::map<std::string, Colour> cases{
        {R"svg(<use href="parts.svg#tile" style="--c:#00f"/>)svg", 0x0000FF},
        {R"svg(<use href="#tile" fill="url(#paint)"/>)svg", 0x00FF00},
        {R"svg(<use href="#tile" class="flat" fill="var(--unset, #f00)"/>)svg", 0xFF0000},
        {R"svg(<g class="flat"><use href="#tile" name="inner" style="--c:#0ff"/></g>)svg", 0x00FFFF},
        {R"svg(<use href="#tile" fill="var(--c-line)" style="--c:var(--picked)"/>)svg", 0xFFFF00},
        {R"svg(<use href="#tile" fill="var(--picked-line)" style="--picked:#ec4f8f"/>)svg", 0xB01F62},
        {R"svg(<use href="#tile" fill="var(--c-line)" style="--c:#5fd3c4"/>)svg", 0x1D7C7C},
        {R"svg(<use href="#tile" fill="var(--c)" style="--c:var(--c-line)"/>)svg", 0xFF00FF}};
    // Each case sits in a group named after its colour in decimal, such as `255` for 0x0000FF, and
    // is found again by that name. So no two cases may expect the same colour.
    std::string children;
    for (const auto& [text, colour] : cases)
        children += "<g name='" + std::to_string(colour) + "'>" + text + "</g>";
    const Clip& clip = compile(R"svg(<defs><rect id="tile" width="20" height="20"/>
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient></defs>
        <symbol id="T" style="--picked:#123; --picked-line:#ff0; --c-line:#f0f">)svg" +
                               children + "</symbol>");
    for (const auto& [text, colour] : cases) {
        EXPECT_THAT(colourOf(clip.at(std::to_string(colour))), LooksLike(colour)) << text;
    }
}

TEST_F(Artc, APresetIsOneClipWithItsSymbolsTimelineAndTheOutermostFillings) {
    const Clip& clip = compile(R"svg(<defs>
        <symbol id="Dog" states="sit sleep"><g slot="Ear"/><g slot="Cap" pivot="5 5" hidden=""/></symbol>
        <use id="Spot" href="#Dog"><circle into="Ear" name="ear" r="3"/><circle into="Cap" name="old" r="3"/></use></defs>
        <symbol id="T"><use href="#Spot" name="pet" at="sleep">
            <g into="Cap" name="new" on="sleep"><g slot="Badge"/></g><circle into="Badge" name="badge" r="2"/>
        </use></symbol>)svg");
    // The preset adds no level of its own: the pet has the dog's states directly, and its slots
    // are found right under it.
    EXPECT_EQ(clip.at("pet").label(), "sleep");
    // The outer use does not fill `Ear`, so the preset's filling stays. `Cap` is filled by both,
    // and there the outer one wins.
    EXPECT_NE(clip.find("pet.Ear.ear"), nullptr);
    EXPECT_EQ(clip.find("pet.Cap.old"), nullptr);
    // `Badge` exists only inside the new cap, so one filling of a use may go into a slot that
    // another filling brings.
    EXPECT_NE(clip.find("pet.Cap.new.Badge.badge"), nullptr);
    EXPECT_EQ(clip.at("pet.Cap").toStage(), Point{});
    // Hidden belongs to the slot and outlasts the change of its filling.
    EXPECT_FALSE(clip.at("pet.Cap").visible);
}

TEST_F(Artc, AClipPathStaysWhereItWasDrawnWhenItsGroupHasAPivot) {
    compile(R"svg(<clipPath id="window"><rect x="100" width="50" height="50"/></clipPath>
        <symbol id="T"><g clip-path="url(#window)" pivot="100 0"><rect name="list" width="300" height="50"/></g></symbol>)svg");
    // The window spans 100 to 150 in x. Were it moved by the pivot's 100 either way, it would miss
    // 140, and the points on both sides show that its edges hold.
    EXPECT_EQ(stage.targetAt({140, 25}).name, "list");
    EXPECT_EQ(stage.targetAt({90, 25}).name, "");
    EXPECT_EQ(stage.targetAt({160, 25}).name, "");
}

TEST_F(Artc, PicturesHoldAllOfABlurAndHaveNoDarkRim) {
    compile(R"svg(<symbol id="T" fill="#fc6"><circle name="sharp" r="15"/>
        <circle name="blurred" r="15" filter="url(#soft)"/></symbol>)svg");
    for (const Image& image : package->images()) {
        auto pixels = pixelsOf(image);
        const auto isClear = [](std::uint32_t pixel) { return pixel >> 24 == 0; };
        // A clear top row shows that the picture's edge does not cut into the shape or its blur.
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.begin() + image.width, isClear));
        // The fill's red is 255, so a pixel that can be seen at all should keep a red near that,
        // however faint it is. Edges blended with black would fall below 235.
        const auto isDark = [](std::uint32_t pixel) {
            return pixel >> 24 >= 16 && (pixel >> 16 & 255) < 235;
        };
        EXPECT_EQ(std::ranges::count_if(pixels, isDark), 0);
    }
    // The circle alone is 30 wide, so the blur has to add more than 15.
    EXPECT_GT(package->images().at(1).area.width, 45);
}

TEST_F(Artc, EachMistakeNamesItsFileAndLine) {
    for (const char* mistake :
         {R"(<use href="#nowhere"/>)", R"svg(<circle r="5" fill="var(--nothing)"/>)svg",
          R"(<circle r="5" class="none"/>)", R"(<circle r="5" on="missing"/>)",
          R"(<circle r="5" keys="1: x=1 wobbly"/>)", R"(<g id="loop"><use href="#loop"/></g>)",
          R"svg(<circle r="5" name="a" transform="skewX(20)"/>)svg", R"(<circle r="5" input="yes"/>)",
          R"(<text name="a" box="0 0 9 9" input="off"/>)", R"(<circle r="5" key="1: x=1"/>)",
          R"(<use href="#gem"><g into="Nowhere"/></use><g id="gem"/>)", R"(<g id="T"/>)",
          R"(<g states="a" goto="a:2"/>)", R"(<g states="a b" fade="1.5"><circle r="5"/></g>)",
          R"(<g states="a b" fade="2"><circle r="5" between="wide"/></g>)",
          R"svg(<filter id="f"><feDropShadow/></filter><circle r="5" filter="url(#f)"/>)svg",
          R"(<circle r="5>)"}) {
        // The svg tag takes the first line of the file and the symbol the second, which puts each
        // mistake on the third. The broken quote in the last one must be reported in the same way
        // as the mistakes in meaning.
        EXPECT_THAT([&] { compile(std::string("<symbol id='T'>\n") + mistake + "</symbol>"); },
                    testing::ThrowsMessage<artc::ArtError>(testing::HasSubstr("test.svg:3")))
            << mistake;
    }
}

// The first definition of a class name wins for the whole run, so a clash would show one scene's art in
// another.
TEST(GamePackages, ShareNoClassName) {
    std::map<std::string, fs::path> owners;
    for (const auto& file : fs::directory_iterator(MARIVELLE_PACKAGES)) {
        const auto package = Package::load(file);
        for (const auto& [name, index] : package->manifest().classes) {
            // A name that is already there keeps its first owner, so the message can tell both
            // packages of a clash.
            const auto [owner, isNew] = owners.try_emplace(name, file.path().stem());
            EXPECT_TRUE(isNew) << name << " is in " << owner->second << " and " << file.path().stem();
        }
    }
    // With no packages in the folder, the loop would pass without checking anything.
    EXPECT_FALSE(owners.empty());
}

}  // namespace
}  // namespace marivelle
