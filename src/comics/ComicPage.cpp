/*
 * Plays a comic as a list of page callbacks: turnPage runs the next one, and when none is left it
 * fades to black and loads the chapter's level. Inside a page, tweens hand control on: dropIn
 * leads to popBox, popBox to startTextAnim, and the end of the typing to appearBtnOk, unless the
 * page passed a callback of its own. Call prepare before the box pops, because startTextAnim uses
 * the line and callback stored last. The tap on OK parks the button and turns the page, which
 * closes the loop.
 */
#include "comics/ComicPage.h"

#include "stage/Stage.h"

namespace marivelle::comics {
namespace {

constexpr double belowStage = 1000;

// Chapter 3 gives "Comic3_Level3".
std::string classOf(int chapter) {
    const std::string number = std::to_string(chapter);
    return "Comic" + number + "_Level" + number;
}

std::vector<std::string> withOkAndSkip(std::vector<std::string> names) {
    names.insert(names.end(), {"btnOK", "btnSkip"});
    return names;
}

}  // namespace

// The base class is built before the members, so setup.chapter is read before setup is moved from.
// The other members and the body must use setup_, which is declared ahead of them.
ComicPage::ComicPage(SceneHost& host, Clip& parent, Setup setup)
    : Screen(host, parent, classOf(setup.chapter)),
      setup_(std::move(setup)),
      pressLook_(clip(), withOkAndSkip(setup_.choiceNames)),
      skipPulse_(clip(), 0.7, 0.7),
      typewriter_(clip(), effects()) {
    parkOk(960);
    scope.on(at("btnOK"), PointerAction::tap, [this](const PointerEvent&) { onOk(); });
    scope.on(at("btnSkip"), PointerAction::tap, [this](const PointerEvent&) {
        playEffects("click");
        onTransitionDone();
    });
    // A press on Skip takes its scale from the pulse, and the finger may be lifted anywhere.
    scope.on(stage().root(), PointerAction::release,
             [this](const PointerEvent&) { skipPulse_.start(at("btnSkip")); });
}

void ComicPage::tell(std::vector<Action> pages) {
    pages_ = std::move(pages);
    scope.afterFrames(10, [this] {
        Clip& skip = at("btnSkip");
        scope.tween(skip, 0.5, {.x = host().layout().skipPosX}, Ease::backOut).then([this, &skip] {
            skipPulse_.start(skip);
        });
        // Does not wait for Skip to finish its half second slide.
        turnPage();
    });
}

void ComicPage::turnPage() {
    // The index moves on before the page runs, so currentPage_ is the number, from 1, of the page
    // on show. With three pages, the fourth call finds 3 < 3 false and starts the fade.
    if (currentPage_ < std::ssize(pages_)) return pages_[currentPage_++]();
    scope.tween(clip(), 1, {.tint = Tint{0x000000, 1}}).then([this] { onTransitionDone(); });
}

void ComicPage::onTransitionDone() {
    host().loadRequiredGame(levelOf(setup_.chapter));
}

void ComicPage::prepare(std::string line, const SpeechLayout& layout, Action typed) {
    nextTxt_ = std::move(line);
    typed_ = typed ? std::move(typed) : [this] { appearBtnOk(); };
    typewriter_.setupTextBox(box(), layout, setup_.boxReach);
}

void ComicPage::startTextAnim() {
    typewriter_.type(nextTxt_, typed_);
}

void ComicPage::say(std::string line, const SpeechLayout& layout, Action typed) {
    prepare(std::move(line), layout, std::move(typed));
    startTextAnim();
}

void ComicPage::popBox(double seconds) {
    box().visible = true;
    // Starts at double size and shrinks to normal; typing waits until the box has settled.
    box().setScale(2);
    scope.tween(box(), seconds, {.scale = 1}, Ease::backOut).then([this] { startTextAnim(); });
}

void ComicPage::dropIn(Clip& speaker, double standY, Action landed) {
    speaker.visible = true;
    if (!landed) landed = [this] { popBox(); };
    scope.tween(speaker, 0.3, {.y = standY}, Ease::backOut).then(std::move(landed));
}

void ComicPage::enter(Clip& speaker, double standY, Action landed) {
    dropIn(speaker, standY, std::move(landed));
    playEffects("char_appear");
}

void ComicPage::dismiss(Clip& speaker, double waitY) {
    speaker.visible = false;
    // A speaker at y 0 or above the stage's top keeps her place, ready for the next dropIn.
    if (speaker.y > 0) speaker.y = waitY;
}

void ComicPage::grow(Clip& thing, double seconds, std::string_view sound, Action grown) {
    thing.visible = true;
    thing.setScale(0);
    // Alpha is not reset here, so a thing also fades in only if the caller lowered its alpha
    // first.
    scope.tween(thing, seconds, {.scale = 1, .alpha = 1}, Ease::backOut).then(std::move(grown));
    playEffects(sound);
}

Clip& ComicPage::addProp(std::string_view className, std::string name, Point position) {
    Clip& prop = clip().add(className, position);
    prop.name = std::move(name);
    prop.input = Input::off;
    return prop;
}

void ComicPage::setBackground(std::string_view className, Point position) {
    at("bg").clear();
    at("bg").add(className, position).name = className;
}

// `parked` is a plain function pointer, copied into the callback that runs after this method has
// returned. A lambda that captures anything cannot be passed.
void ComicPage::offer(std::vector<ChoiceSet::Choice> buttons, OkParked parked) {
    choices = makeView<ChoiceSet>(clip(), std::move(buttons),
                                  [this, parked](const std::string& name) { choose(name, parked); });
}

void ComicPage::choose(const std::string& name, OkParked parked) {
    playEffects("click");
    choice = name;
    // A button parked at 960 or 1000 passes parkedLow and rises. Once it stands at the default 730
    // it fails the test, so a later tap changes only `choice`.
    if (parked(at("btnOK").y)) appearBtnOk();
}

// The tapped name is ignored, so `choice` keeps its old value and OK is not raised.
void ComicPage::offerToOpen(ChoiceSet::Choice button) {
    choices = makeView<ChoiceSet>(clip(), std::vector{std::move(button)}, [this](const std::string&) {
        playEffects("click");
        turnPage();
    });
}

void ComicPage::appearBtnOk() {
    parkOk(belowStage);
    at("btnOK").visible = true;
    scope.tween(at("btnOK"), 0.2, {.y = setup_.okY}, Ease::backOut).then([this] { onAppearOk(); });
    playEffects("ok_btn_appear");
}

void ComicPage::onAppearOk() {
    // Input comes on only after the rise, since parkOk turned it off.
    at("btnOK").input = Input::self;
    GameData& record = host().gameData();
    if (!record.showHandOnComic) return;
    at("hand1").gotoAndStop(2);
    // Cleared and saved as soon as the hand shows, so the hand does not return in the next run.
    record.showHandOnComic = false;
    record.updateSharedObject();
}

void ComicPage::onOk() {
    playEffects("click");
    at("hand1").gotoAndStop(1);
    parkOk(belowStage);
    // With keepsTextOn at 2, the OK of the second page leaves the words standing. The default 0
    // matches no page, as the first is 1. Clearing comes before turnPage, because the next page
    // may start typing at once.
    if (currentPage_ != setup_.keepsTextOn) typewriter_.clear();
    turnPage();
}

void ComicPage::parkOk(double y) {
    Clip& ok = at("btnOK");
    ok.y = y;
    ok.visible = false;
    ok.input = Input::off;
}

}  // namespace marivelle::comics
