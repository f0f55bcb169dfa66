#include "artc/Compiler.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "artc/Files.h"
#include "artc/Pack.h"
#include "stage/Stage.h"

namespace marivelle {
namespace {

namespace fs = std::filesystem;

struct Artc : testing::Test {
    const fs::path folder = testing::TempDir() + "marivelle-art-" + std::to_string(getpid());
    Stage stage;
    std::shared_ptr<const Package> package;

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
        artc::Pack(compiler.draft(), artc::PictureCache(folder / "cache")).save(folder / "test.pack");
        package = Package::load(folder / "test.pack");
        stage.library().add("test", package);
        return stage.root().add("T");
    }
};

TEST_F(Artc, NamesZonesAndPadsBecomeClipsBoxesAndTouchAreas) {
    const Clip& clip = compile(R"svg(<symbol id="T">
        <g transform="translate(100 0)"><g name="button" input="self"><circle r="10"/><circle pad="" r="32"/></g></g>
        <rect zone="hit" x="200" y="10" width="30" height="40"/>
        <g name="arm" pivot="300 5" transform="scale(-1 1)" opacity=".5" hidden=""><circle cx="300" r="9"/></g>
    </symbol>)svg");
    EXPECT_NEAR(clip.at("button").bounds().width, 20, 1);
    EXPECT_EQ(stage.targetAt({128, 0}).name, "button");
    EXPECT_EQ(stage.targetAt({128, 28}).name, "");
    EXPECT_EQ(clip.at("hit").bounds(), (Rect{200, 10, 30, 40}));
    EXPECT_EQ(stage.targetAt({210, 20}).name, "");
    EXPECT_EQ(static_cast<const Pose&>(clip.at("arm")),
              (Pose{.x = -300, .y = 5, .scaleX = -1, .alpha = 0.5}));
    EXPECT_FALSE(clip.at("arm").visible);
}

TEST_F(Artc, KeysCarryOverWithinALabelAndStartAgainAtTheNext) {
    Clip& clip = compile(R"svg(<symbol id="T" frames="20" labels="rise:1 rest:11" stop="20">
        <g name="body" transform="translate(0 100)"><circle name="ball" cx="1" r="5" keys="5: x=40 linear; 9: y=-8 linear"/></g>
        <circle name="late" on="rest" r="5"/>
    </symbol>)svg");
    for (const auto& [frame, position] :
         std::map<int, Point>{{3, {20, 0}}, {7, {40, -4}}, {10, {40, -8}}, {11, {}}}) {
        clip.gotoAndStop(frame);
        EXPECT_EQ(clip.at("body.ball").position(), position) << frame;
        EXPECT_EQ(clip.find("late") != nullptr, frame > 10) << frame;
    }
}

TEST_F(Artc, AReusedDrawingIsStoredOncePerColourAndSharpAtItsLargest) {
    write("parts.svg", R"svg(<defs><symbol id="Doll"><g slot="Hat"><circle name="cap" r="3"/></g></symbol>
        <path id="gem" class="ball" d="M0 0H40L20 40Z"/></defs>)svg");
    const Clip& clip = compile(R"svg(<symbol id="T">
        <use href="parts.svg#gem" name="a"/><use href="parts.svg#gem" name="b" transform="scale(2)" zoom="2"/>
        <use href="parts.svg#Doll" name="doll"><use into="Hat" href="parts.svg#gem" name="c" style="--c:#00f"/></use>
    </symbol>)svg");
    EXPECT_EQ(clip.find("doll.Hat.cap"), nullptr);
    EXPECT_NE(clip.find("doll.Hat.c"), nullptr);
    ASSERT_EQ(package->images().size(), 2U);
    const Image& gem = package->images().front();
    EXPECT_THAT(gem.scales, testing::ElementsAre(1, 2, 4));
    EXPECT_NEAR(gem.width / gem.area.width, 10, 0.01);
}

TEST_F(Artc, EachMistakeNamesItsFileAndLine) {
    for (const char* mistake :
         {R"(<use href="#nowhere"/>)", R"svg(<circle r="5" fill="var(--nothing)"/>)svg",
          R"(<circle r="5" class="none"/>)", R"(<circle r="5" on="missing"/>)",
          R"(<circle r="5" keys="1: x=1 wobbly"/>)", R"(<g id="loop"><use href="#loop"/></g>)",
          R"svg(<circle r="5" name="a" transform="skewX(20)"/>)svg", R"(<circle r="5" input="yes"/>)",
          R"(<text name="a" box="0 0 9 9" input="off"/>)", R"(<circle r="5>)"}) {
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
            const auto [owner, isNew] = owners.try_emplace(name, file.path().stem());
            EXPECT_TRUE(isNew) << name << " is in " << owner->second << " and " << file.path().stem();
        }
    }
    EXPECT_FALSE(owners.empty());
}

}  // namespace
}  // namespace marivelle
