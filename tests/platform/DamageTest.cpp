/*
 * Checks two steps that keep redrawing small. damageBetween compares two lists of draw commands
 * and gives the boxes where the picture may differ; seenParts takes boxes to draw and gives, for
 * each command, the parts of them where it still shows beneath opaque pictures. Both are judged by
 * what they cover and not by their exact boxes: missed and seenAgainst count the sample points
 * left out, and areaOf bounds how much is drawn beyond need. So the boxes may be cut or joined in
 * another way, as long as they cover the change and stay within the bound.
 */
#include "platform/Damage.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>

namespace marivelle {
namespace {

// At 480 by 800 a stage unit is a pixel.
const Viewport viewport({480, 800});
const Image face{{0, 0, 40, 40}, 80, 80, {1}, {}};
const Image wall{{0, 0, 200, 200}, 400, 400, {1}, {}};

DrawImage at(const Image& image, Point place) {
    return {&image, {.tx = place.x, .ty = place.y}, {}};
}

/// How much of the box the damage leaves out, in pixels.
int missed(const std::vector<Rect>& damage, const Rect& box) {
    // Tests the centre of each pixel, half a unit in, so a box that ends on a whole number leaves
    // no doubt at its edge. An empty box gives 0.
    int count = 0;
    for (double y = box.y + 0.5; y < box.bottom(); ++y) {
        for (double x = box.x + 0.5; x < box.right(); ++x) {
            count += std::ranges::none_of(damage, [&](const Rect& each) { return each.contains({x, y}); });
        }
    }
    return count;
}

double areaOf(const std::vector<Rect>& damage) {
    // Counts a place held by two boxes twice, so overlapping boxes also use up the bound that a
    // test sets.
    double area = 0;
    for (const Rect& box : damage) area += box.width * box.height;
    return area;
}

TEST(Damage, CoversWhereAPictureWasAndIsAndLittleElse) {
    const std::vector<DrawCommand> before{at(wall, {0, 0}), at(face, {10, 10}), at(face, {300, 600})};
    struct Case {
        const char* what;
        std::vector<DrawCommand> now;
        std::vector<Rect> covered;
    };
    // The face that moves goes from x 10 to x 50 and is 40 wide, so its old and new places
    // together run from 10 to 90: the box {10, 10, 80, 40}. Where one comes between or goes, the
    // last face changes its index in the list but not its place, and must not count as changed.
    const std::vector<Case> cases{
        {"nothing changes", before, {}},
        {"one moves", {at(wall, {0, 0}), at(face, {50, 10}), at(face, {300, 600})}, {{10, 10, 80, 40}}},
        {"one comes between",
         {at(wall, {0, 0}), at(face, {10, 10}), at(face, {200, 300}), at(face, {300, 600})},
         {{200, 300, 40, 40}}},
        {"one goes", {at(wall, {0, 0}), at(face, {300, 600})}, {{10, 10, 40, 40}}},
        {"one fades",
         {at(wall, {0, 0}), at(face, {10, 10}), DrawImage{&face, {.tx = 300, .ty = 600}, {.alpha = 0.5}}},
         {{300, 600, 40, 40}}},
    };
    for (const Case& each : cases) {
        const std::vector<Rect> damage = damageBetween(before, each.now, viewport);
        double least = 0;
        for (const Rect& box : each.covered) {
            EXPECT_EQ(missed(damage, box), 0) << each.what;
            least += box.width * box.height;
        }
        // Leaves room for boxes a little larger than the change. For the face that goes, 40 by 40
        // is 1600 and the bound 2400, so two pixels more on each side, 44 by 44 or 1936, still
        // pass.
        EXPECT_LE(areaOf(damage), least + 4 * 200) << each.what << ": no more than the fringe";
    }
}

TEST(Damage, LeavesOutWhatDrawsNothing) {
    const DrawImage clear{&face, {.tx = 10, .ty = 10}, {.alpha = 0}};
    const DrawText unshown{.text = "Hello", .style = {.box = {100, 100, 200, 40}}};
    DrawImage clearMoved = clear, shown = clear, faint = clear, lessFaint = clear;
    clearMoved.matrix.tx = 300;
    shown.paint.alpha = 1;
    faint.paint.alpha = 0.1F;
    lessFaint.paint.alpha = 0.2F;
    DrawText typed = unshown;
    typed.shown = 2;
    struct Case {
        const char* what;
        DrawCommand before, now;
        Rect covered;
    };
    // An empty box as the last field means that no damage is allowed at all, not even a fringe. A
    // text that begins to show must be covered over the whole box of its style.
    const std::vector<Case> cases{
        {"a clear picture moves", clear, clearMoved, {}},
        {"a text not yet shown", unshown, DrawText{unshown.text + "!", 0, unshown.style}, {}},
        {"a clear picture shows", clear, shown, {10, 10, 40, 40}},
        {"a faint picture brightens", faint, lessFaint, {10, 10, 40, 40}},
        {"a text begins to show", unshown, typed, unshown.style.box},
    };
    for (const Case& each : cases) {
        const std::vector<DrawCommand> before{at(wall, {0, 0}), each.before}, now{at(wall, {0, 0}), each.now};
        const std::vector<Rect> damage = damageBetween(before, now, viewport);
        if (each.covered.empty()) {
            EXPECT_TRUE(damage.empty()) << each.what;
        } else {
            EXPECT_EQ(missed(damage, each.covered), 0) << each.what;
        }
    }
}

TEST(Damage, KeepsToLayersAndRedrawsWhatLeavesOne) {
    const Rect area{100, 100, 50, 50};
    const std::vector<DrawCommand> inLayer{BeginLayer{area}, at(wall, {0, 0}), EndLayer{}};
    const std::vector<DrawCommand> moved{BeginLayer{area}, at(wall, {20, 0}), EndLayer{}};
    EXPECT_EQ(missed(damageBetween(inLayer, moved, viewport), area), 0);
    // The wall is 200 wide and moves by 20, but only what lies within the layer's 50 by 50 can
    // change on the screen. The bound allows two pixels more on each side.
    EXPECT_LE(areaOf(damageBetween(inLayer, moved, viewport)), 54 * 54);

    const std::vector<DrawCommand> outOfLayer{at(wall, {0, 0}), BeginLayer{area}, EndLayer{}};
    // Within the layer only 50 by 50 of the wall showed; outside it the whole wall does, so all of
    // its area has to be covered.
    EXPECT_EQ(missed(damageBetween(inLayer, outOfLayer, viewport), wall.area), 0);
}

TEST(Damage, FollowsOnlyTheNewDabsOfABrush) {
    const auto coverage = std::make_shared<Coverage>();
    coverage->changes = {{0, 0, 600, 854}};
    const Rect area = bleedArea;
    const auto painted = [&] {
        return std::vector<DrawCommand>{BeginLayer{area}, at(wall, {0, 0}),
                                        ApplyCoverage{coverage, coverage->changes.size()}, EndLayer{}};
    };
    // Both lists share one Coverage, and what tells them apart is the number of changes noted in
    // each. So this list must be made before the next dab is added.
    const std::vector<DrawCommand> before = painted();
    // The stage is 600 by 854 and the view 480 by 800, so the view begins 60 in and 27 down: the
    // dab at (160, 127) lands on pixel (100, 100).
    coverage->changes.push_back({160, 127, 10, 10});
    const std::vector<Rect> damage = damageBetween(before, painted(), viewport);
    EXPECT_EQ(missed(damage, {100, 100, 10, 10}), 0);
    EXPECT_LE(areaOf(damage), 16 * 16);

    // The count falls from 2 to 0, so there are no new dabs to go by, and the whole view must be
    // covered.
    coverage->changes.clear();
    EXPECT_EQ(missed(damageBetween(before, painted(), viewport), viewport.shown()), 0) << "a new stroke";
}

TEST(Damage, GathersScatteredChangesInAFewBoxes) {
    std::vector<DrawCommand> before, now;
    for (int i = 0; i < 30; ++i) {
        before.push_back(at(face, {i * 15.0, i * 25.0}));
        now.push_back(at(face, {i * 15.0, i * 25.0 + 5}));
    }
    const std::vector<Rect> damage = damageBetween(before, now, viewport);
    // There are 30 changes, so boxes have to be joined. Each face moves down by 5, and the joined
    // boxes must still hold its old and new place, 40 by 45.
    EXPECT_LE(damage.size(), 16U);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(missed(damage, {i * 15.0, i * 25.0, 40, 45}), 0) << i;
    // The boxes are drawn in one pass, so a pixel in two would be drawn twice over.
    for (std::size_t i = 0; i < damage.size(); ++i) {
        for (std::size_t j = i + 1; j < damage.size(); ++j)
            EXPECT_FALSE(damage[i].overlaps(damage[j])) << i << "," << j;
    }
}

TEST(Damage, JoinsNeighboursBeforeChangesFarApart) {
    // Two heaps of pictures, each nudged aside: each heap is joined in itself, and what lies between them
    // stays as it was.
    std::vector<DrawCommand> before, now;
    std::vector<Rect> moved;
    for (int i = 0; i < 12; ++i) {
        // The first heap runs down from (0, 0) to (33, 33), the second up from (400, 700) to (367,
        // 667). A nudge of 1 to the right makes each changed place 41 wide.
        for (const Point place : {Point{3.0 * i, 3.0 * i}, Point{400 - 3.0 * i, 700 - 3.0 * i}}) {
            before.push_back(at(face, place));
            now.push_back(at(face, {place.x + 1, place.y}));
            moved.push_back({place.x, place.y, 41, 40});
        }
    }
    const std::vector<Rect> damage = damageBetween(before, now, viewport);
    for (const Rect& each : moved) EXPECT_EQ(missed(damage, each), 0) << each.x << "," << each.y;
    // Here every pixel must be missed. The first heap ends at 74 and the second begins at 367
    // across and 667 down, so this box lies clear of both; one box round everything would fill it.
    EXPECT_EQ(missed(damage, {100, 100, 250, 550}), 250 * 550);
}

/// How many of the pixels, taken every few, the parts leave out; and how many they hold beyond them.
std::pair<int, double> seenAgainst(const std::vector<Rect>& parts, const std::vector<Rect>& seen) {
    // A step of 5 keeps a box of 1000 by 1000 to 40,000 points. A gap too narrow to be hit still
    // lowers the area of the parts, which pulls the second number below 0.
    int left = 0;
    for (const Rect& box : seen) {
        for (double y = box.y + 0.5; y < box.bottom(); y += 5) {
            for (double x = box.x + 0.5; x < box.right(); x += 5)
                left += std::ranges::none_of(parts, [&](const Rect& part) { return part.contains({x, y}); });
        }
    }
    return {left, areaOf(parts) - areaOf(seen)};
}

TEST(Damage, DrawsACommandOnlyWhereNoOpaquePictureAboveHidesIt) {
    const Rect box{0, 0, 1000, 1000};
    const DrawCommand picture = at(face, {0, 0});
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
        // Both lists run beside the commands: reach holds the box that a command draws in, and
        // hides the boxes where it covers all that is below. The pictures are alike, so these
        // lists alone make the cases differ.
        std::vector<Rect> reach;
        std::vector<std::vector<Rect>> hides;
        std::vector<Rect> seen;  ///< Of the first command.
    };
    // Cutting has a price in draws, so a small gain is passed up: under a square of 50 or a strip
    // 8 high the first command keeps its whole box. What a command hides counts only for those
    // below it, and what hides inside a layer does not count for those beneath the layer.
    const std::vector<Case> cases{
        {"nothing above", {picture}, {box}, {{}}, {box}},
        {"wholly under one", {picture, picture}, {{10, 10, 50, 50}, box}, {{}, {{0, 0, 80, 80}}}, {}},
        {"under one below it", {picture, picture}, {box, box}, {{box}, {}}, {box}},
        {"partly under one",
         {picture, picture},
         {box, box},
         {{}, {{0, 0, 1000, 600}}},
         {{0, 600, 1000, 400}}},
        {"under two side by side",
         {picture, picture, picture},
         {box, box, box},
         {{}, {{0, 0, 500, 1000}}, {{500, 0, 500, 1000}}},
         {}},
        {"round a large one",
         {picture, picture},
         {box, box},
         {{}, {{300, 300, 400, 400}}},
         {{0, 0, 1000, 300}, {0, 700, 1000, 300}, {0, 300, 300, 400}, {700, 300, 300, 400}}},
        {"round one too small for the draws that it would cost",
         {picture, picture},
         {box, box},
         {{}, {{450, 450, 50, 50}}},
         {box}},
        {"beside a sliver", {picture, picture}, {box, box}, {{}, {{0, 0, 1000, 8}}}, {box}},
        {"under what hides all in a layer",
         {picture, BeginLayer{}, picture, EndLayer{}},
         {box, box, box, box},
         {{}, {}, {box}, {}},
         {box}},
    };
    for (const Case& each : cases) {
        const auto parts = seenParts(each.commands, each.reach, each.hides, std::array{box});
        // Stops the test here if the sizes differ, since parts[0] is read next.
        ASSERT_EQ(parts.size(), each.commands.size()) << each.what;
        const auto [left, beyond] = seenAgainst(parts[0], each.seen);
        EXPECT_EQ(left, 0) << each.what << ": pixels that show are left out";
        EXPECT_EQ(beyond, 0) << each.what << ": pixels drawn that are hidden, or twice";
    }
}

TEST(Damage, HidesALayerAsOneAndKeepsToEachBox) {
    const std::vector<DrawCommand> commands{at(face, {0, 0}), BeginLayer{}, at(face, {0, 0}), EndLayer{},
                                            at(face, {0, 0})};
    const std::vector<Rect> reach(5, {0, 0, 1000, 1000});
    const std::vector<std::vector<Rect>> hides{{}, {}, {}, {}, {{0, 0, 1000, 500}}};
    // The top picture hides down to 500, which is all of the first box and the upper 100 of the
    // second. What is left for the others is 500 to 1000.
    const std::array boxes{Rect{0, 0, 1000, 400}, Rect{0, 400, 1000, 600}};
    const auto parts = seenParts(commands, reach, hides, boxes);
    // Goes over the layer's begin and end as well as the pictures: they must get the same parts as
    // the picture between them.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seenAgainst(parts[i], {{0, 500, 1000, 500}}), std::pair(0, 0.0)) << i;
    }
    EXPECT_EQ(seenAgainst(parts[4], {boxes.begin(), boxes.end()}), std::pair(0, 0.0));
}

}  // namespace
}  // namespace marivelle
