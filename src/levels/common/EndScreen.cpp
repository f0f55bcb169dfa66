/*
 * Plays the closing scene as a chain in which each step starts the next: confetti after 2 frames,
 * the speaker after 10, then the box, the typed line and the OK button. The overridable steps are
 * reached only from these later callbacks, when a derived screen is fully built. A derived screen
 * can run the chain again for another speaker by calling `prepare` and then `dropIn`.
 */
#include "levels/common/EndScreen.h"

namespace marivelle {

EndScreen::EndScreen(LevelScene& level, double standY, double boxReach, const Speech& speech)
    : Screen(level.host(), level.clip(), level.symbol("EndScreen")),
      level(level),
      pressLook(clip(), {"btnOK", "opt1", "opt2", "opt3"}),
      typewriter_(clip(), effects()),
      boxReach_(boxReach) {
    at("btnOK").y = 860;
    at("btnOK").visible = false;
    at("tBox").visible = false;
    prepare(speech);

    scope.afterFrames(2, [this] {
        // Here `level` alone would name the constructor's parameter, which the lambda does not
        // capture.
        confetti_ = makeView<Confetti>(clip(), this->level.symbol("Spark3"), random());
        playEffects("endSparkle");
    });
    scope.afterFrames(10, [this, standY] {
        dropIn(at("char"), standY);
        playEffects("char_appear");
    });
    scope.on(at("btnOK"), PointerAction::tap, [this](const PointerEvent&) {
        playEffects("click");
        // Turned off before `onOk`, so that a second tap cannot complete the level twice.
        at("btnOK").input = Input::off;
        onOk();
    });
}

void EndScreen::onOk() {
    playEffects("stopEndSparkle");
    level.complete();
}

void EndScreen::prepare(const Speech& speech) {
    nextTxt_ = speech.line;
    typewriter_.setupTextBox(at("tBox"), speech.layout, boxReach_);
}

void EndScreen::dropIn(Clip& speaker, double standY) {
    scope.tween(speaker, 0.3, {.y = standY}, Ease::backOut).then([this] {
        onCharCame();
        openBox();
    });
}

void EndScreen::openBox() {
    Clip& box = at("tBox");
    box.visible = true;
    box.setScale(2);
    scope.tween(box, 0.2, {.scale = 1}, Ease::backOut).then([this] { startTextAnim(); });
}

void EndScreen::startTextAnim() {
    typewriter_.type(nextTxt_, [this] { onTyped(); });
}

void EndScreen::appearBtnOk() {
    Clip& ok = at("btnOK");
    ok.visible = true;
    // Deaf while it rises from 860 to 730.
    ok.input = Input::off;
    scope.tween(ok, 0.2, {.y = 730}, Ease::backOut).then([&ok] { ok.input = Input::self; });
    if (okAppearsWithSound) playEffects("ok_btn_appear");
}

}  // namespace marivelle
