#include "levels/common/Tasks.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "StepFixture.h"
#include "levels/common/Coat.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::Contains;

class Idle final : public Station {
public:
    std::string_view firstItem() const override { return "comb"; }
    void press(const PointerEvent& /*event*/) override {}
};

constexpr std::array pages{TrayPage{"Page", {0, 700}}};

/// One page of three tools over a face of 21 zones in a row, 20 apart. It notes where it is led.
class Page final : public TrayScreen {
public:
    explicit Page(LevelScene& level) : TrayScreen(level, "Step", pages, 1) { open(); }

    void pointTo(std::string_view path) override {
        led.emplace_back(path);
        TrayScreen::pointTo(path);
    }

    int eyesShut = 0;
    std::vector<std::string> led;

private:
    std::unique_ptr<Station> makeStation(int /*page*/) override { return std::make_unique<Idle>(); }
    void shutEyes() override { ++eyesShut; }
};

constexpr std::array arrow{HintPicture{"Arrow", {10, 10}}};
constexpr Tool comb{
    .item = "comb", .symbol = "Held", .home = {0, 700}, .hint = Hint::combHint_Level4, .hintPictures = arrow};
constexpr Tool dryer{.item = "dryer",
                     .symbol = "Held",
                     .home = {40, 700},
                     .hint = Hint::dryerHint_Level4,
                     .hintPictures = arrow};
constexpr Tool towel{.item = "towel", .symbol = "Held", .home = {80, 700}};

struct TasksTest : testing::Test {
    Point zone(int number) const { return {number * 20.0 - 15, 5}; }

    Stage stage;
    TestArt art;
    QuietHost host;
    Owned<Level> level = [this] {
        art.addClass("Page", {.children = {art.box("comb", {0, 0, 10, 10}), art.box("dryer", {40, 0, 10, 10}),
                                           art.box("towel", {80, 0, 10, 10})}});
        SymbolData step{.children = {art.box("coat", {0, 0, 420, 10}), art.box("btnNext", {0, 0, 5, 5}),
                                     art.box("btnPrev", {0, 0, 5, 5})}};
        for (int number = 1; number <= 21; ++number) {
            step.children.push_back(art.box("hitF" + std::to_string(number), {zone(number).x - 2, 0, 4, 10}));
        }
        art.addClass("Step", std::move(step));
        art.addClass("Held", {.children = {art.picture({-1, -1, 2, 2})}});
        art.addClass("Arrow", {.children = {art.picture({0, 0, 5, 5})}});
        for (const char* effect :
             {"Spark_Level1", "Spark2_Level1", "SparkleEffect_Level1", "TimerWatch_Level1"}) {
            art.addClass(effect, {});
        }
        stage.library().add("test", std::make_shared<Package>(art.manifest));
        return makeView<Level>(host, stage.root());
    }();
    Owned<Page> page = makeView<Page>(*level);

    Clip* pulsing() const { return page->pulse.target(); }
    Clip* item(std::string_view name) const { return &page->item(name); }
    bool hintShows() const { return page->clip().find("hint") != nullptr; }
    void useAndLand(const Tool& tool) {
        page->take(tool);
        page->sendHome();
        runFrames(stage, 15);
    }
};

TEST_F(TasksTest, TheFirstTaskStillToDoPulsesAndAFinishedOneHandsThePulseOnAndIsCelebratedOnce) {
    bool combed = true;  // Done on an earlier visit: the look state says so.
    bool dried = false;
    TaskList tasks(*page, {{&comb, &combed}, {&dryer, &dried}, {&towel}});
    tasks.guide();
    EXPECT_EQ(pulsing(), item("dryer"));

    page->take(dryer);
    EXPECT_TRUE(hintShows());
    EXPECT_TRUE(tasks.finish(dryer));
    EXPECT_TRUE(dried);
    EXPECT_EQ(pulsing(), item("towel"));
    EXPECT_EQ(host.chimes(), 1);
    EXPECT_FALSE(hintShows());
    EXPECT_FALSE(host.data.hintDue(Hint::dryerHint_Level4));
    EXPECT_TRUE(host.data.hintDue(Hint::combHint_Level4));

    // Finishing it again is no step at all.
    page->pulse.stop();
    EXPECT_FALSE(tasks.finish(dryer));
    EXPECT_EQ(pulsing(), nullptr);
    EXPECT_EQ(host.chimes(), 1);

    // Taken anew, it is to do again, and comes before the towel.
    tasks.reopen(dryer);
    EXPECT_FALSE(dried);
    tasks.guide();
    EXPECT_EQ(pulsing(), item("dryer"));

    // Recording is quiet: no pulse moves and nothing chimes, and a second record changes nothing.
    EXPECT_TRUE(tasks.record(dryer));
    EXPECT_FALSE(tasks.record(dryer));
    EXPECT_EQ(pulsing(), item("dryer"));
    EXPECT_EQ(host.chimes(), 1);

    EXPECT_THROW(tasks.done(Tool{.item = "comb"}), std::logic_error);
}

TEST_F(TasksTest, ATaskWithoutAFlagIsKeptByTheScreenForEveryListMadeOnIt) {
    TaskList first(*page, {{&comb}, {&towel}});
    EXPECT_TRUE(first.finish(comb));
    EXPECT_TRUE(page->finished(comb));

    // As a page's station is made anew each time the page comes back.
    TaskList again(*page, {{&comb}, {&towel}});
    EXPECT_TRUE(again.done(comb));
    EXPECT_FALSE(again.finish(comb));
    page->pulse.stop();
    again.guide();
    EXPECT_EQ(pulsing(), item("towel"));

    // Nothing is left to do, and nothing pulses.
    EXPECT_TRUE(again.finish(towel));
    page->pulse.stop();
    again.guide();
    EXPECT_EQ(pulsing(), nullptr);
    EXPECT_EQ(host.chimes(), 2);

    first.reopen(comb);
    EXPECT_FALSE(again.done(comb));
}

TEST_F(TasksTest, SheShutsHerEyesAtThePickUpOfAToolThatSaysSo) {
    constexpr Tool shower{.item = "towel", .symbol = "Held", .home = {80, 700}, .shutsEyes = true};
    page->take(comb);
    page->sendHome();
    runFrames(stage, 12);
    EXPECT_EQ(page->eyesShut, 0);
    page->take(shower);
    EXPECT_EQ(page->eyesShut, 1);
}

TEST_F(TasksTest, OnlyTheListThatGuidesLeadsOnWhenAToolLands) {
    bool combed = false;
    {
        const TaskList quiet(*page, {{&comb, &combed}}, TaskList::Landing::quiet);
        useAndLand(towel);
        EXPECT_EQ(pulsing(), nullptr);
    }
    {
        const TaskList tasks(*page, {{&comb, &combed}, {&dryer}});
        useAndLand(towel);
        EXPECT_EQ(pulsing(), item("comb"));
        combed = true;
        useAndLand(towel);
        EXPECT_EQ(pulsing(), item("dryer"));
    }
    // Gone with its station, it leads nowhere.
    useAndLand(towel);
    EXPECT_EQ(pulsing(), nullptr);
}

TEST_F(TasksTest, ATaskThatThePageShowsIsDoneWhileItShowsSoAndCanPulseAnotherItem) {
    bool spread = false;
    TaskList tasks(*page, {{.tool = &comb, .doneWhen = [&] { return spread; }, .item = "towel"}, {&dryer}});
    tasks.guide();
    EXPECT_EQ(pulsing(), item("towel"));
    EXPECT_FALSE(tasks.finish(comb));
    EXPECT_EQ(host.chimes(), 0);

    // Nothing opens it again: only its state does.
    spread = true;
    tasks.reopen(comb);
    EXPECT_TRUE(tasks.done(comb));
    EXPECT_TRUE(tasks.finish(comb));
    EXPECT_EQ(pulsing(), item("dryer"));
    EXPECT_EQ(host.chimes(), 1);
    EXPECT_FALSE(host.data.hintDue(Hint::combHint_Level4));
    spread = false;
    EXPECT_FALSE(tasks.done(comb));

    // Handing on pulses the next task, though it be done already, and holds no ceremony.
    EXPECT_TRUE(tasks.record(dryer));
    page->pulse.stop();
    tasks.handOn(comb);
    EXPECT_EQ(pulsing(), item("dryer"));
    EXPECT_EQ(host.chimes(), 1);
    EXPECT_TRUE(host.data.hintDue(Hint::dryerHint_Level4));

    // With all done, the screen is told that nothing is left.
    spread = true;
    tasks.guide();
    EXPECT_EQ(page->led.back(), "");
}

TEST_F(TasksTest, AFinishHoldsWhatItsEndingAsksForAndACelebrationHoldsItAgainWithoutThePulse) {
    TaskList tasks(*page, {{.tool = &comb, .ends = applauded},
                           {.tool = &dryer, .ends = {.leadsOn = false, .chimes = false, .exclaims = true}},
                           {&towel}});
    page->take(comb);
    EXPECT_TRUE(tasks.finish(comb));
    EXPECT_EQ(pulsing(), item("dryer"));
    EXPECT_EQ(host.chimes(), 1);
    EXPECT_EQ(host.exclamations(), 1);
    EXPECT_TRUE(page->hand.flying());
    runFrames(stage, 15);

    // No chime and no pulse on, but the hint is learnt, and the tool stays in the hand.
    page->take(dryer);
    EXPECT_TRUE(tasks.finish(dryer));
    EXPECT_EQ(pulsing(), nullptr);
    EXPECT_EQ(host.chimes(), 1);
    EXPECT_EQ(host.exclamations(), 2);
    EXPECT_FALSE(host.data.hintDue(Hint::dryerHint_Level4));
    EXPECT_TRUE(page->hand.working());

    tasks.celebrate(dryer);
    tasks.celebrate(comb);
    EXPECT_EQ(host.exclamations(), 4);
    EXPECT_EQ(host.chimes(), 2);
    EXPECT_EQ(pulsing(), nullptr);
    EXPECT_TRUE(page->hand.flying());
}

TEST_F(TasksTest, ATaskThatThePageShowsIsNotedOnTheScreenOnceItIsFinishedThoughItsStateChangesAgain) {
    bool on = false;
    TaskList tasks(*page, {{.tool = &comb, .doneWhen = [&] { return on; }}});
    EXPECT_FALSE(tasks.record(comb));
    EXPECT_FALSE(tasks.finishedHere(comb));
    on = true;
    EXPECT_TRUE(tasks.record(comb));
    on = false;
    EXPECT_FALSE(tasks.done(comb));
    EXPECT_TRUE(tasks.finishedHere(comb));

    // As a page's station is made anew each time the page comes back.
    const TaskList again(*page, {{.tool = &comb, .doneWhen = [&] { return on; }}});
    EXPECT_TRUE(again.finishedHere(comb));
}

TEST_F(TasksTest, ACoatIsOnFromTheStrokeThatCoversTheFaceToTheOneThatClearsIt) {
    Clip& layer = page->at("coat");
    layer.visible = false;
    Coat coat(*page, layer);
    const auto rubZones = [&](int from, int to) {
        int finished = 0;
        for (int number = from; number <= to; ++number) {
            stage.move(zone(number));
            finished += coat.rub(zone(number)) ? 1 : 0;
        }
        return finished;
    };

    // Wiping before there is anything to wipe gives the tool no work.
    page->take(dryer);
    coat.wipeWith(20);
    EXPECT_FALSE(coat.working());
    EXPECT_FALSE(coat.rub(zone(1)));
    page->sendHome();
    coat.settle();
    runFrames(stage, 12);
    EXPECT_FALSE(layer.visible);

    // Half spread and let go, the coat is not on and does not show.
    page->take(comb);
    coat.spreadWith(20);
    EXPECT_TRUE(coat.working());
    EXPECT_TRUE(layer.visible);
    EXPECT_EQ(rubZones(1, 10), 0);
    coat.settle();
    EXPECT_FALSE(coat.on());
    EXPECT_FALSE(layer.visible);

    // Spread again, it is on from the stroke over the last zone, and shows whole once the tool sets off.
    coat.spreadWith(20);
    EXPECT_EQ(rubZones(1, 20), 0);
    EXPECT_FALSE(coat.on());
    EXPECT_EQ(rubZones(21, 21), 1);
    EXPECT_TRUE(coat.on());
    EXPECT_TRUE(page->hand.sticky);
    EXPECT_FALSE(host.data.hintDue(Hint::combHint_Level4));
    page->sendHome();
    coat.settle();
    EXPECT_TRUE(layer.visible);
    EXPECT_FALSE(coat.working());
    runFrames(stage, 12);

    // Spreading what is on already is no work; wiping it all takes it off.
    coat.spreadWith(20);
    EXPECT_FALSE(coat.working());
    page->take(dryer);
    coat.wipeWith(20);
    EXPECT_TRUE(coat.working());
    EXPECT_EQ(rubZones(1, 21), 1);
    EXPECT_FALSE(coat.on());
    page->sendHome();
    coat.settle();
    EXPECT_FALSE(layer.visible);
    EXPECT_THAT(host.heard, Contains("rub"));
}

TEST_F(TasksTest, ACoatThatIsOnFromTheStartCanOnlyBeWipedAndClearingTakesItOffAtOnce) {
    Clip& layer = page->at("coat");
    Coat coat(*page, layer, true);
    page->take(comb);
    coat.spreadWith(20);
    EXPECT_FALSE(coat.working());
    coat.wipeWith(20);
    EXPECT_TRUE(coat.working());
    page->sendHome();
    coat.settle();
    EXPECT_TRUE(coat.on());
    EXPECT_TRUE(layer.visible);

    coat.clear();
    EXPECT_FALSE(coat.on());
    EXPECT_FALSE(layer.visible);
}

}  // namespace
}  // namespace marivelle::test
