#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "stage/Stroke.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Drawing : testing::Test {
    Stage stage;
    TestArt art;
    Clip& clip = art.show(
        stage, {.children = {art.box("face", {0, 0, 100, 100}), art.box("window", {50, 80, 200, 200})}});

    DrawList drawn() const {
        DrawList list;
        stage.draw(list);
        return list;
    }
};

TEST_F(Drawing, TintsAndAlphasCombineDownTheTree) {
    clip.tint = {0x000000, 0.5};
    clip.alpha = 0.5;
    clip.at("face").tint = {0xFF0000, 0.5};
    clip.at("face").alpha = 1.3;
    EXPECT_EQ(std::get<DrawImage>(drawn().commands.at(0)).paint, (Paint{0.5F, 0.25F, {0.25F, 0, 0}}));
}

// A tall screen shows more than the bleed, but what is parked beyond the bleed stays out of sight there.
TEST_F(Drawing, OnlyWhatReachesIntoTheBleedIsDrawn) {
    for (const auto& [y, drawn] :
         {std::pair{828.0, false}, std::pair{-128.0, false}, std::pair{826.0, true}}) {
        clip.at("face").y = y;
        clip.at("window").visible = false;
        EXPECT_EQ(this->drawn().commands.size(), drawn ? 1U : 0U) << y;
    }
}

TEST_F(Drawing, AMaskIsDrawnOnlyAsAMaskAndItsLayerIsNoLargerThanItNeeds) {
    clip.at("face").setMask(clip.at("window"));
    const DrawList list = drawn();
    ASSERT_EQ(list.commands.size(), 6U);
    EXPECT_EQ(std::get<BeginLayer>(list.commands[0]).area, (Rect{50, 80, 50, 20}));
    EXPECT_TRUE(std::get<EndLayer>(list.commands[4]).asMask);
    clip.at("face").clearMasks();
    EXPECT_EQ(drawn().commands.size(), 2U);
}

TEST_F(Drawing, AStrokeChangesThePictureByItsNewSegmentAlone) {
    Stroke stroke(20);
    clip.setMask(stroke, StrokeMask::erase);
    stroke.moveTo({-500, 50});
    stroke.lineTo({100, 50});
    const DrawList before = drawn();
    EXPECT_EQ(drawn(), before);

    stroke.lineTo({100, 60});
    EXPECT_NE(drawn(), before);
    EXPECT_LE(stroke.coverage()->changes.back().width, 24);
    EXPECT_TRUE(stroke.covers({0, 41}));
    EXPECT_TRUE(stroke.covers({100, 68}));
    EXPECT_FALSE(stroke.covers({108, 68}));
}

/// The height and alpha of each picture drawn, back to front.
std::vector<std::pair<double, float>> picturesShown(const Stage& stage) {
    DrawList list;
    stage.draw(list);
    std::vector<std::pair<double, float>> pictures;
    for (const DrawCommand& command : list.commands) {
        const auto& image = std::get<DrawImage>(command);
        pictures.emplace_back(image.image->area.height, image.paint.alpha);
    }
    return pictures;
}

// A face whose smile and grin cross-fade over two frames, which are four steps.
struct Fading : testing::Test {
    Stage stage;
    TestArt art;
    Clip& face = art.show(stage, {.frames = 2,
                                  .labels = {{"smile", 1}, {"grin", 2}},
                                  .scripts = {{1, {.stop = true}}, {2, {.stop = true}}},
                                  .children = {art.box("eyes", {0, 0, 10, 10}),
                                               art.clip({.children = {art.picture({0, 20, 10, 5})}},
                                                        {.name = "smile", .frames = {{1, 1}}}),
                                               art.clip({.children = {art.picture({0, 20, 10, 8})}},
                                                        {.name = "grin", .frames = {{2, 2}}}),
                                               art.box("hair", {0, 0, 10, 4})},
                                  .fade = 2});

    std::vector<std::pair<double, float>> shown() const { return picturesShown(stage); }
};

TEST_F(Fading, OnlyTheDrawingOfWhatComesAndGoesFadesAndEachPartKeepsItsPlace) {
    face.gotoAndStop("grin");
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1))) << "made and sent on one step";

    runSteps(stage, 1);
    face.gotoAndStop("smile");
    EXPECT_EQ(face.find("grin"), nullptr);
    EXPECT_EQ(face.at("smile").alpha, 1);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1)));
    runSteps(stage, 2);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.75), Pair(8, 0.75), Pair(4, 1)));

    // Sent back halfway, the smile goes from where it had got to, and a new grin comes.
    face.gotoAndStop("grin");
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.75), Pair(8, 0.75), Pair(4, 1)));
    runSteps(stage, 2);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(5, 0.5625), Pair(8, 0.75), Pair(4, 1)));
    runSteps(stage, 4);
    EXPECT_THAT(shown(), ElementsAre(Pair(10, 1), Pair(8, 1), Pair(4, 1)));
}

// Eyes that change from one look to another over four frames, which are eight steps, with lids that blink
// over them as they cross. Each drawing is told by its height.
struct Blinking : testing::Test {
    Stage stage;
    TestArt art;
    Clip& eyes = showEyes();

    Clip& showEyes() {
        Placement open = art.picture({0, 0, 10, 10});
        open.frames = {{1, 1}};
        Placement wide = art.picture({0, 0, 10, 12});
        wide.frames = {{2, 3}};
        Placement closed = art.picture({0, 0, 10, 14});
        closed.frames = {{4, 4}};
        closed.shut = true;
        Placement half = art.picture({0, 0, 10, 2});
        half.between = Placement::Between::half;
        Placement shut = art.picture({0, 0, 10, 3});
        shut.between = Placement::Between::shut;
        Clip& clip = art.show(
            stage,
            {.frames = 4,
             .labels = {{"open", 1}, {"wide", 2}, {"staring", 3}, {"closed", 4}},
             .scripts = {{1, {.stop = true}}, {2, {.stop = true}}, {3, {.stop = true}}, {4, {.stop = true}}},
             .children = {open, wide, closed, half, shut},
             .fade = 4});
        runSteps(stage, 1);
        return clip;
    }

    // What shows now: shut lids, or the looks under the lids, if any. Lids are drawn whole; a ~ marks a look
    // that shows in part.
    std::string seen() const {
        const std::map<double, std::string> names{{10, "open"}, {12, "wide"}, {14, "closed"}};
        std::string lids;
        std::string looks;
        for (const auto& [height, alpha] : picturesShown(stage)) {
            if (height == 3 || height == 2) {
                EXPECT_EQ(alpha, 1) << "lids";
                lids = height == 3 ? "shut" : "half";
            } else if (alpha > 0) {
                looks += (looks.empty() ? "" : "+") + names.at(height) + (alpha < 1 ? "~" : "");
            }
        }
        return lids == "shut" ? lids : looks + (lids.empty() ? "" : " " + lids);
    }

    // What shows on the step of a change and on each step after, for as long as a change takes.
    std::vector<std::string> change(std::string_view label) {
        eyes.gotoAndStop(label);
        std::vector<std::string> shown{seen()};
        for (int step = 0; step < 8; ++step) {
            runSteps(stage, 1);
            shown.push_back(seen());
        }
        return shown;
    }
};

TEST_F(Blinking, LidsGoDownHalfShutThenShutAndUpAgainAndTheLooksCrossUnderThem) {
    EXPECT_EQ(seen(), "open") << "no lids while nothing changes";
    EXPECT_THAT(change("wide"), ElementsAre("open half", "open half", "shut", "shut", "shut", "shut",
                                            "wide half", "wide", "wide"));
    EXPECT_THAT(change("closed"), ElementsAre("wide half", "wide half", "shut", "shut", "shut", "shut",
                                              "closed", "closed", "closed"))
        << "shut eyes are not half opened, nor seen through other lids";
    EXPECT_THAT(change("open"),
                ElementsAre("closed", "closed", "shut", "shut", "shut", "shut", "open half", "open", "open"));
    change("wide");
    EXPECT_THAT(change("staring"), testing::Each(std::string("wide"))) << "the same look has nothing to hide";
}

// A look changed again on any step of a change: only shut lids ever show two looks, or one in part.
TEST_F(Blinking, AChangeInTheMiddleOfAnotherShowsOneLookAtATime) {
    for (int steps = 0; steps <= 8; ++steps) {
        SCOPED_TRACE(steps);
        eyes.gotoAndStop("wide");
        for (int step = 0; step < steps; ++step) {
            runSteps(stage, 1);
            seen();
        }
        for (const std::string& shown : change("open")) {
            EXPECT_TRUE(shown == "shut" || shown == "open" || shown == "open half" || shown == "wide half")
                << shown;
        }
        EXPECT_EQ(seen(), "open");
        runSteps(stage, 1);
    }
}

// A mouth drawn between two others stands in for both while the lids would be shut, and neither shows
// then, not even in part. Each drawing is told by its height.
TEST(InBetween, StandsInForWhatAChangeTakesAndBringsAndNothingElse) {
    Stage stage;
    TestArt art;
    Placement smile = art.picture({0, 0, 10, 10});
    smile.frames = {{1, 1}};
    Placement grin = art.picture({0, 0, 10, 12});
    grin.frames = {{2, 2}};
    Placement between = art.picture({0, 0, 10, 3});
    between.between = Placement::Between::instead;
    const Placement nose = art.picture({0, 0, 10, 5});
    Clip& mouth = art.show(stage, {.frames = 2,
                                   .labels = {{"smile", 1}, {"grin", 2}},
                                   .scripts = {{1, {.stop = true}}, {2, {.stop = true}}},
                                   .children = {smile, grin, between, nose},
                                   .fade = 4});
    runSteps(stage, 1);
    const auto seen = [&stage] {
        const std::map<double, std::string> names{{10, "smile"}, {12, "grin"}, {3, "between"}, {5, "nose"}};
        std::string shown;
        for (const auto& [height, alpha] : picturesShown(stage)) {
            if (alpha > 0) shown += (shown.empty() ? "" : "+") + names.at(height) + (alpha < 1 ? "~" : "");
        }
        return shown;
    };
    EXPECT_EQ(seen(), "smile+nose");
    mouth.gotoAndStop("grin");
    std::vector<std::string> shown{seen()};
    for (int step = 0; step < 8; ++step) {
        runSteps(stage, 1);
        shown.push_back(seen());
    }
    EXPECT_THAT(shown, ElementsAre("smile+nose", "smile+nose", "between+nose", "between+nose", "between+nose",
                                   "between+nose", "grin+nose", "grin+nose", "grin+nose"));
}

}  // namespace
}  // namespace marivelle::test