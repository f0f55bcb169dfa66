/*
 * Checks that handlers, tweens and ticks begun through a view's scope end with the view, even when
 * one of its own handlers drops it. The fixture loads a class from hand-made art, takes the shown
 * clip off again and builds one page from that class. Handlers and the page's destructor write to
 * a shared log, whose order the tests compare.
 */
#include <gmock/gmock.h>

#include "stage/View.h"
#include "support/TestArt.h"

namespace marivelle::test {
namespace {

using testing::ElementsAre;

class Page final : public View {
public:
    Page(Clip& parent, std::vector<std::string>& log) : View(parent, "Test"), log_(log) {}
    ~Page() override { log_.emplace_back("destroyed"); }

    using View::scope;

private:
    std::vector<std::string>& log_;
};

struct Lifetime : testing::Test {
    Stage stage;
    std::vector<std::string> log;
    // Must stay below the log: members are destroyed in reverse order, and the page's destructor
    // still writes there.
    Owned<Page> page;

    Lifetime() {
        TestArt art;
        art.show(stage, {.children = {art.box("button", {0, 0, 10, 10})}}).remove();
        page = makeView<Page>(stage.root(), log);
    }
};

TEST_F(Lifetime, AViewDroppedByItsOwnHandlerFallsSilentButOutlivesTheEvent) {
    Scope shell(stage.root());
    shell.onRelease([this](const PointerEvent&) { log.emplace_back("shell"); });
    shell.onTap([this](const PointerEvent&) { log.emplace_back("tap on what is gone"); });
    page->scope.onRelease([this, self = page.get()](const PointerEvent&) {
        page.reset();
        // The raw pointer is usable after the reset because the page is destroyed only once the
        // event is over, which is why "destroyed" comes last.
        log.emplace_back(self->clip().onStage() ? "still shown" : "dropped");
    });
    page->scope.onRelease([this](const PointerEvent&) { log.emplace_back("second listener"); });
    stage.press({5, 5});
    stage.release({5, 5});
    EXPECT_THAT(log, ElementsAre("dropped", "shell", "destroyed"));
}

TEST_F(Lifetime, TweensTicksAndStageListenersEndWithTheirView) {
    const auto fail = [](auto&&...) { ADD_FAILURE() << "ran after its view"; };
    page->scope.tween(stage.root(), 0.1, {.x = 10}).then(fail);
    page->scope.everyFrame(fail);
    page->scope.on(stage.root(), PointerAction::move, fail);
    page.reset();
    // Ten frames are 20 steps, well past the 6 that a tween of 0.1 seconds takes.
    runFrames(stage, 10);
    stage.move({1, 1});
    EXPECT_EQ(stage.root().x, 0);
}

TEST_F(Lifetime, TicksRunInOrderAndOnesStartedDuringAFrameWaitForTheNext) {
    const Task first = page->scope.everyFrame([this] { log.emplace_back("every"); });
    page->scope.afterFrames(2, [&] {
        log.emplace_back("second");
        first.cancel();
        // Asked for during the second frame with a wait of one, this is due in the third and must
        // not run at once.
        page->scope.afterFrames(1, [this] { log.emplace_back("third"); });
    });
    runFrames(stage, 2);
    EXPECT_THAT(log, ElementsAre("every", "every", "second"));
    runFrames(stage, 5);
    EXPECT_THAT(log, ElementsAre("every", "every", "second", "third"));
}

}  // namespace
}  // namespace marivelle::test
