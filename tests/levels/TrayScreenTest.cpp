/*
 * Drives a TrayScreen with presses, moves and releases on a stage and checks what reaches its
 * page, and in what order. A page gets a Recorder as its station, which writes the calls it hears
 * into a list owned by the screen. The eye hooks of the screen write into the same list, so one
 * sequence shows how the two interleave. Reading the list through the fixture also empties it, so
 * a check covers only what came since the last reading. Tools take several frames to fly home,
 * which runFrames lets pass.
 */
#include "levels/common/TrayScreen.h"

#include <gmock/gmock.h>

#include "StepFixture.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Tool comb{.item = "comb", .symbol = "Held", .home = {0, 700}};
constexpr Tool clip{.item = "clip", .symbol = "Held", .home = {40, 700}, .homeOnRelease = true};
// Stands for the same tray item as comb, so the list shows it as "putBack comb"; what sets it
// apart is that it shuts the eyes.
constexpr Tool sponge{.item = "comb", .symbol = "Held", .home = {0, 700}, .shutsEyes = true};

/// Writes down what the screen passes on to it, and takes the comb at a press on it.
class Recorder final : public Station {
public:
    Recorder(TrayScreen& screen, std::vector<std::string>& told) : screen_(screen), told_(told) {}

    std::string_view firstItem() const override { return "comb"; }
    void press(const PointerEvent& event) override {
        told_.push_back("press " + event.name());
        // Only the comb is taken: a press on her face or on a button is noted and leaves the hand
        // empty.
        if (event.name() == comb.item) screen_.take(comb);
    }
    void move(const PointerEvent& /*event*/) override { told_.emplace_back("move"); }
    // False says that the stroke rubbed nothing, which is the case that the check for stopRub
    // needs.
    bool stroke(const PointerEvent& /*event*/) override {
        told_.emplace_back("stroke");
        return false;
    }
    void pressWithTool() override { told_.emplace_back("pressWithTool"); }
    void lift() override { told_.emplace_back("lift"); }
    void putBack(const Tool& tool) override { told_.push_back("putBack " + std::string(tool.item)); }
    void landed(const Tool& tool) override { told_.push_back("landed " + std::string(tool.item)); }
    bool keepsEyesShut(const Tool& /*tool*/) const override { return keepsShut; }

    bool keepsShut = false;

private:
    TrayScreen& screen_;
    std::vector<std::string>& told_;
};

constexpr std::array pages{TrayPage{"Page", {0, 700}}, TrayPage{"Page", {0, 700}}};

class TwoPages final : public TrayScreen {
public:
    // Called from this class's own constructor, since during the base's a virtual call would not
    // reach the overrides here. The list told is already made by now, so a recorder can hold a
    // reference to it.
    explicit TwoPages(LevelScene& level) : TrayScreen(level, "Step", pages, 1) { open(); }

    std::vector<std::string> told;
    bool stopsRub = false;
    // Borrowed from the pointer that makeStation hands over and set anew at each call, so it
    // points at the recorder made last.
    Recorder* station = nullptr;

private:
    std::unique_ptr<Station> makeStation(int /*page*/) override {
        auto made = std::make_unique<Recorder>(*this, told);
        station = made.get();
        return made;
    }
    bool movesStopRub() const override { return stopsRub; }
    void shutEyes() override { told.emplace_back("shut"); }
    void openEyes() override { told.emplace_back("open"); }
};

// The page stands at (0, 700) and the comb's box is 10 by 10 at its corner, so (5, 705) is the
// middle of the comb.
constexpr Point onComb{5, 705};
constexpr Point onFace{200, 300};
constexpr Point onNext{205, 5};

struct TrayScreenTest : testing::Test {
    Stage stage;
    TestArt art;
    QuietHost host;
    Owned<Level> level = [this] {
        art.addClass("Page",
                     {.children = {art.box("comb", {0, 0, 10, 10}), art.box("clip", {40, 0, 10, 10})}});
        art.addClass(
            "Step", {.children = {art.box("face", {100, 200, 200, 200}), art.box("btnNext", {200, 0, 10, 10}),
                                  art.box("btnPrev", {220, 0, 10, 10})}});
        art.addClass("Held", {.children = {art.picture({-1, -1, 2, 2})}});
        art.addClass("TimerWatch_Level1", {});
        stage.library().add("test", std::make_shared<Package>(art.manifest));
        return makeView<Level>(host, stage.root());
    }();
    // Comes after the level, which it is made on and whose making adds the symbols Step, Page and
    // Held to the stage's library.
    Owned<TwoPages> screen = makeView<TwoPages>(*level);

    std::vector<std::string> told() { return std::exchange(screen->told, {}); }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }
};

TEST_F(TrayScreenTest, APressTakesWhatThePageGivesTheDragWorksWithItAndTheReleaseSendsItHome) {
    stage.press(onComb);
    EXPECT_TRUE(screen->hand.holds(comb));
    stage.move(onFace);
    stage.release(onFace);
    EXPECT_THAT(told(), ElementsAre("press comb", "move", "lift", "putBack comb"));
    EXPECT_TRUE(screen->hand.flying());

    // On its way home the tool still fills the hand: the page hears nothing, and Next does nothing.
    stage.press(onComb);
    stage.move(onFace);
    stage.release(onFace);
    tap(onNext);
    // One lift comes from the release over her face and one from the tap on Next. Neither the
    // presses nor the move are passed on.
    EXPECT_THAT(told(), ElementsAre("lift", "lift"));
    EXPECT_EQ(screen->tray.number(), 1);
    runFrames(stage, 15);
    EXPECT_THAT(told(), ElementsAre("landed comb"));

    // With the hand empty, a drag strokes her; a stroke that does not rub hushes the rub where the screen has
    // one.
    stage.press(onFace);
    stage.move(onFace);
    EXPECT_THAT(told(), ElementsAre("press face", "stroke"));
    EXPECT_THAT(host.heard, Not(Contains("stopRub")));
    screen->stopsRub = true;
    stage.move(onFace);
    EXPECT_THAT(host.heard, Contains("stopRub"));
}

TEST_F(TrayScreenTest, AToolLeftInTheHandIsLetGoAtTheNextPressUnlessItsWorkHoldsIt) {
    // As when the finger was lifted over a popup, whose release the screen never heard.
    screen->take(comb);
    stage.press(onComb);
    EXPECT_THAT(told(), ElementsAre("pressWithTool", "putBack comb"));
    stage.release(onComb);
    runFrames(stage, 15);
    told();

    screen->take(comb);
    screen->hand.sticky = true;
    stage.press(onFace);
    stage.release(onFace);
    EXPECT_THAT(told(), ElementsAre("pressWithTool", "lift"));
    EXPECT_TRUE(screen->hand.working());
    screen->hand.sticky = false;

    // A tool that stands for no tray item stays for the press that finds it, and goes at its release.
    screen->hand.putAway();
    screen->take(clip);
    stage.press(onFace);
    EXPECT_THAT(told(), ElementsAre("pressWithTool"));
    stage.release(onFace);
    EXPECT_THAT(told(), ElementsAre("lift", "putBack clip"));
}

TEST_F(TrayScreenTest, NextTurnsThePageOnlyWithAnEmptyHandAndNothingReachesAPageWhileItTurns) {
    screen->take(comb);
    // Keeps the press on Next from sending the comb home, so the hand is still full when the
    // button is tried.
    screen->hand.sticky = true;
    tap(onNext);
    EXPECT_EQ(screen->tray.number(), 1);
    EXPECT_THAT(host.heard, Not(Contains("click")));
    screen->hand.putAway();

    told();
    tap(onNext);
    EXPECT_THAT(host.heard, Contains("click"));
    EXPECT_EQ(screen->tray.number(), 2);
    EXPECT_TRUE(screen->tray.turning());
    // The press on the button goes to the page as well as to the tray. The recorder takes nothing
    // at it, so the hand stays empty and the page can turn.
    EXPECT_THAT(told(), ElementsAre("press btnNext", "lift"));
    stage.press(onComb);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_EQ(screen->hand.tool(), nullptr);
    stage.release(onComb);

    runFrames(stage, 20);
    told();
    // The turn is over within those 20 frames, and a press on the comb's place is heard again, now
    // on page 2, whose comb stands at the same point.
    stage.press(onComb);
    EXPECT_THAT(told(), ElementsAre("press comb"));
}

TEST_F(TrayScreenTest, SheOpensTheEyesThatAToolShutAsItSetsOffHomeUnlessThePageKeepsThemShut) {
    screen->take(sponge);
    stage.press(onFace);
    // The eyes shut at the take, before any press. They open last, so the page hears that the tool
    // is leaving before it happens.
    EXPECT_THAT(told(), ElementsAre("shut", "pressWithTool", "putBack comb", "open"));
    stage.release(onFace);
    runFrames(stage, 15);
    told();

    screen->station->keepsShut = true;
    screen->take(sponge);
    stage.press(onFace);
    EXPECT_THAT(told(), ElementsAre("shut", "pressWithTool", "putBack comb"));
    stage.release(onFace);
    runFrames(stage, 15);
    told();

    // A tool that never shut them leaves them as they are.
    screen->station->keepsShut = false;
    screen->take(comb);
    stage.press(onFace);
    EXPECT_THAT(told(), ElementsAre("pressWithTool", "putBack comb"));
}

}  // namespace
}  // namespace marivelle::test
