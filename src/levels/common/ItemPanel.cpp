/*
 * Slides a panel and its masked list in and out, and turns a tap on a tile into a call of
 * `chosen_` with the tile's name. Each list comes in through `fill`, which may hand over to `pan`,
 * and goes out through `slideOut`. Both cancel the motion under way first, so no old tween's
 * follow-up runs into the new one. `busy_` bars scrolling, while `leaving_` bars choosing as well.
 */
#include "levels/common/ItemPanel.h"

#include "levels/common/SidePanel.h"

namespace marivelle {
namespace {

constexpr double listTop = 215;
constexpr double listWindow = 380;
constexpr double slideOutDistance = 200;

}  // namespace

ItemPanel::ItemPanel(const Screen& screen, const PanelStyle& style, const ItemList& list, Chosen chosen)
    : View(screen.clip()),
      screen_(screen),
      style_(style),
      chosen_(std::move(chosen)),
      panel_(clip().add(style.panel, panelParking)),
      mask_(clip().add(style.mask, {screen.host().layout().panelPosX, style.maskY})),
      motion_(clip()) {
    panel_.name = "sidePanel";
    scope.onPress([this](const PointerEvent& event) {
        earlyPress_.reset();
        if (busy_ && !leaving_ && style_.choosesWhilePanning) earlyPress_ = event.position;
    });
    scope.onRelease([this](const PointerEvent& event) { release(event); });
    fill(list);
}

void ItemPanel::release(const PointerEvent& event) {
    if (leaving_ || &event.target == list_.get() || !event.target.isWithin(*list_)) return;
    // An early press was refused by the scroller, so the tap is judged by its distance from the
    // kept position instead.
    const bool tapped =
        earlyPress_ ? FlickScroll::isNear(*earlyPress_, event.position) : scroll_->isTap(event.position);
    if (!tapped) return;
    // Cleared before the call, since `chosen_` may swap or close the panel, which sets it again.
    busy_ = false;
    chosen_(event.name());
}

void ItemPanel::show(const ItemList& list) {
    panel_.x = mask_.x + slideOutDistance;
    fill(list);
}

void ItemPanel::swapTo(const ItemList& list) {
    slideOut([this, list] { fill(list); });
}

void ItemPanel::close(Action closed) {
    slideOut(std::move(closed));
}

void ItemPanel::fill(const ItemList& list) {
    motion_.cancelAll();
    if (list_) list_->remove();
    list_ = clip().add(list.symbol, list.start).share();
    list_->name = "tf";
    list_->setMask(mask_);
    scroll_.emplace(*list_,
                    FlickScroll::Settings{.top = listTop, .window = listWindow, .fixed = !list.scrolls});
    scroll_->accepts = [this] { return !busy_ && (!accepts || accepts()); };

    leaving_ = false;
    // Only the end of `pan` clears this, so a list without `panY` must not start busy.
    busy_ = style_.busyWhilePanning && list.panY.has_value();
    // With an `insetShare` of 7, a panel 140 wide puts the list 20 to the left of the mask's x.
    const double listX = mask_.x - panel_.width() / style_.insetShare;
    motion_.tween(panel_, style_.slideSeconds, {.x = mask_.x}, Ease::cubicOut);
    const Tween slide = motion_.tween(*list_, style_.slideSeconds, {.x = listX}, Ease::cubicOut);
    if (list.panY) slide.then([this, y = *list.panY] { pan(y); });
    screen_.playEffects("side_pannel_appear");
}

void ItemPanel::pan(double y) {
    motion_.tween(*list_, 0.5, {.y = y}, Ease::cubicOut).then([this] { busy_ = false; });
}

void ItemPanel::slideOut(Action then) {
    motion_.cancelAll();
    busy_ = leaving_ = true;
    const To away{.x = mask_.x + slideOutDistance};
    motion_.tween(*list_, style_.slideSeconds, away, Ease::cubicOut);
    motion_.tween(panel_, style_.slideSeconds, away, Ease::cubicOut).then(std::move(then));
}

}  // namespace marivelle
