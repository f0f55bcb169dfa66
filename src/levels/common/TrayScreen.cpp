/*
 * Turns presses, moves, releases and taps into calls on the tray, the hand and the station of the
 * current page. A turn leaves the old station, starts the slide and makes the new station at once,
 * but `arrive` is called on it only when the slide is done. A tool goes out through `take` and
 * comes back through `sendHome`, whose landing is told to the station and then to the page's task
 * list, if it has one.
 */
#include "levels/common/TrayScreen.h"

#include "levels/common/Tasks.h"

namespace marivelle {

TrayScreen::TrayScreen(LevelScene& level, std::string_view symbol, std::span<const TrayPage> pages, int first)
    : StepScreen(level, symbol), tray(clip(), pages, first) {
    showPrev(first > 1);
    scope.onPress([this](const PointerEvent& event) { onPress(event); });
    scope.onMove([this](const PointerEvent& event) { onMove(event); });
    scope.onRelease([this](const PointerEvent&) {
        station_->lift();
        letGo();
    });
    scope.onTap([this](const PointerEvent& event) { onTap(event); });
}

void TrayScreen::open() {
    station_ = makeStation(tray.number());
    pulseTo(station_->firstItem());
    station_->arrive();
}

Clip& TrayScreen::take(const Tool& tool, bool withHint) {
    stopPulse();
    if (withHint) hints.show(tool);
    Clip& held = hand.take(tool, &item(tool.item));
    if (tool.sprays) fx.sprayWater(hand);
    if (tool.shutsEyes) shutEyes();
    return held;
}

void TrayScreen::sendHome() {
    if (!hand.working()) return;
    const Tool& tool = *hand.tool();
    hints.remove();
    hand.flyHome([this, &tool] {
        station_->landed(tool);
        if (guide_ != nullptr) guide_->guide();
    });
    if (dropsOnFlyHome()) playEffects("drop");
    station_->putBack(tool);
    if (tool.shutsEyes && !station_->keepsEyesShut(tool)) openEyes();
}

// A screen whose pages only go forward has no Prev.
void TrayScreen::showPrev(bool shown) {
    if (Clip* prev = clip().find("btnPrev")) prev->visible = shown;
}

void TrayScreen::letGo() {
    if (!hand.sticky) sendHome();
}

void TrayScreen::onPress(const PointerEvent& event) {
    if (tray.turning()) return;
    // Tools are constants, so this still names the tool if the press below puts it down.
    const Tool* const held = hand.tool();
    if (hand.working()) station_->pressWithTool();
    // A tool can still be here if the finger was lifted off the screen, over the HUD or a popup.
    if (held != nullptr && held->homeOnRelease) return;
    // A tool on its way home ends up here too: `sendHome` finds that the hand is not working and
    // returns, so the press is dropped.
    if (held != nullptr) return letGo();
    station_->press(event);
}

void TrayScreen::onMove(const PointerEvent& event) {
    if (hand.working()) station_->move(event);
    // `stroke` does its work whenever the hand is empty; its result only decides whether "stopRub"
    // may be sent.
    if (hand.tool() == nullptr && !station_->stroke(event) && movesStopRub()) playEffects("stopRub");
}

void TrayScreen::onTap(const PointerEvent& event) {
    const bool forward = event.name() == "btnNext";
    if (hand.tool() != nullptr || tray.turning() || !(forward || event.name() == "btnPrev")) return;
    if (!forward || nextClicks()) playEffects("click");
    forward ? next() : prev();
}

void TrayScreen::next() {
    tray.onLastPage() ? level.createEndScreen() : turnTo(tray.number() + 1);
}

void TrayScreen::prev() {
    if (!handsPulseOverOnTurn(false)) stopPulse();
    turnTo(tray.number() - 1);
}

void TrayScreen::turnTo(int page) {
    const bool forward = page > tray.number();
    // Prev goes at once on the way to page 1, but on the way forward it comes only with the page's
    // arrival.
    if (page == 1) showPrev(false);
    station_->leave();
    stopwatch.dismiss();
    tray.turnTo(page, [this, forward] {
        showPrev(tray.number() > 1);
        pulsesOnArrival(forward) ? pulseTo(station_->firstItem()) : stopPulse();
        station_->arrive();
    });
    // This must follow `tray.turnTo`, which has already put the coming page in place, so that
    // `item` below looks for the first item on that page and not on the one that leaves.
    station_ = makeStation(page);
    if (handsPulseOverOnTurn(forward) && pulsesOnArrival(forward))
        pulse.handOver(item(station_->firstItem()));
}

}  // namespace marivelle
