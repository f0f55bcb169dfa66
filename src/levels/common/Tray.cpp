/*
 * Shows one page of a tray at a time, sliding the old one out while the new one comes in from the
 * other side. `number_` and `page_` change as a turn starts, so they already stand for the coming
 * page while `turning` is true.
 */
#include "levels/common/Tray.h"

#include <string>

namespace marivelle {

Tray::Tray(Clip& screen, std::span<const TrayPage> pages, int first, const TrayMotion& motion)
    : scope_(screen), pages_(pages), motion_(motion) {
    makePage(first);
}

void Tray::restart(std::span<const TrayPage> pages) {
    page_->remove();
    pages_ = pages;
    makePage(1);
}

void Tray::makePage(int number) {
    const TrayPage& page = pages_[number - 1];
    number_ = number;
    page_ = scope_.clip().add(page.symbol, page.place).share();
    page_->name = "group" + std::to_string(number);
    raise();
}

void Tray::raise() const {
    page_->raise();
    for (const char* name : {"btnNext", "btnPrev"}) {
        if (Clip* button = scope_.clip().find(name)) button->raise();
    }
}

void Tray::turnTo(int number, Action arrived) {
    const bool forward = number > number_;
    Clip& leaving = *page_;
    const To away{.x = forward ? motion_.nextTo : motion_.prevTo, .scale = 0, .alpha = 0};
    scope_.tween(leaving, motion_.leaveSeconds, away, Ease::cubicOut).then([&leaving] { leaving.remove(); });

    makePage(number);
    if (!forward) page_->y = pages_[number - 1].yComingBack.value_or(page_->y);
    // The target x is read here, while the page still stands at its own place. Only after that is
    // it moved to the edge, shrunk and made clear.
    turn_ = scope_.tween(*page_, 0.5, {.x = page_->x, .scale = 1, .alpha = 1}, Ease::cubicOut)
                .then(std::move(arrived));
    page_->x = forward ? motion_.nextFrom : motion_.prevFrom;
    page_->setScale(0);
    page_->alpha = 0;
}

}  // namespace marivelle
