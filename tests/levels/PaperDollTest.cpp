/*
 * Checks that a PaperDoll keeps the clips of a figure at the frames labelled with the keys of
 * their slots. The fixture builds the figure on a stage and holds the two keys as strings of its
 * own. The doll is made from those strings; the test then changes them and calls refresh, so the
 * doll must read them afresh and not keep what they held at the start. Moving the figure to
 * another pose needs no refresh.
 */
#include "levels/common/PaperDoll.h"

#include <gtest/gtest.h>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

/// A figure with two poses: she stands in one dress layer, and waves in two, one behind her arm and one in
/// front. Her shoes show in both.
struct PaperDollTest : testing::Test {
    Stage stage;
    TestArt art;
    // Members are initialised in the order they are declared, so the stage and the art must stand
    // above this one, which uses both.
    Clip& figure = [this]() -> Clip& {
        const Placement dress =
            art.clip({.frames = 3,
                      .labels = {{"Dress_1", 2}, {"Dress_2", 3}},
                      .scripts = {{1, {.stop = true}}, {2, {.stop = true}}, {3, {.stop = true}}},
                      .children = {art.picture({0, 0, 1, 1})}},
                     {.name = "dress"});
        const Placement shoes = art.clip({.frames = 2,
                                          .labels = {{"Shoe_1", 2}},
                                          .scripts = {{1, {.stop = true}}, {2, {.stop = true}}},
                                          .children = {art.picture({0, 0, 1, 1})}},
                                         {.name = "shoes"});
        Placement standing = dress;
        // The copies share one symbol and the name dress but differ in the frames they stand in:
        // one in frame 1, two in frame 2. So dressLabels gives one entry in stand and two in wave.
        standing.frames = {{1, 1}};
        Placement behind = dress;
        behind.frames = {{2, 2}};
        Placement inFront = dress;
        inFront.frames = {{2, 2}};
        return art.show(stage, {.frames = 2,
                                .labels = {{"stand", 1}, {"wave", 2}},
                                .scripts = {{1, {.stop = true}}, {2, {.stop = true}}},
                                .children = {behind, standing, shoes, inFront}});
    }();
    std::string dress = "Dress_2";
    std::string shoes = "Shoe_1";

    std::vector<std::string> dressLabels() const {
        std::vector<std::string> labels;
        for (const ClipPtr& clip : figure.family()) {
            if (clip->name == "dress") labels.emplace_back(clip->label());
        }
        return labels;
    }
};

TEST_F(PaperDollTest, EveryLayerOfASlotWearsItsKeyInEveryPoseAndOneWithoutAFrameForItShowsItsFirst) {
    const PaperDoll doll(figure, {{"dress", dress}, {"shoes", shoes}});
    EXPECT_EQ(dressLabels(), std::vector<std::string>{"Dress_2"});
    EXPECT_EQ(figure.at("shoes").label(), "Shoe_1");

    // The layers that a new pose brings are dressed as they come.
    figure.gotoAndStop("wave");
    EXPECT_EQ(dressLabels(), (std::vector<std::string>{"Dress_2", "Dress_2"}));

    dress = "Dress_1";
    shoes = "Shoe_9";  // Not drawn: nothing is worn.
    doll.refresh();
    EXPECT_EQ(dressLabels(), (std::vector<std::string>{"Dress_1", "Dress_1"}));
    EXPECT_EQ(figure.at("shoes").frame(), 1);

    figure.gotoAndStop("stand");
    EXPECT_EQ(dressLabels(), std::vector<std::string>{"Dress_1"});
}

}  // namespace
}  // namespace marivelle::test
