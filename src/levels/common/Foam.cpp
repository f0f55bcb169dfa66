/*
 * Keeps a list of the puffs that stand and animates them in and out. A puff leaves the list as its
 * fall begins, so it can't be rinsed twice and no longer counts towards the cap, though it shows
 * until it has faded.
 */
#include "levels/common/Foam.h"

#include "levels/common/TrayScreen.h"

namespace marivelle {

Foam::Foam(TrayScreen& screen, std::size_t cap, double fallSeconds)
    : screen_(screen), scope_(screen.scope), random_(screen.random()), cap_(cap), fallSeconds_(fallSeconds) {}

void Foam::grow(std::string_view symbol, Point position, double scale, std::size_t count) {
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) add(symbol, position, scale);
    // New puffs are added in front, so the tools are raised after them, the hand last to be
    // foremost.
    screen_.tray.raise();
    for (const ClipPtr& hint : screen_.hints.shown()) hint->raise();
    screen_.hand.clip().raise();
}

void Foam::add(std::string_view symbol, Point position, double scale) {
    if (puffs_.size() >= cap_) return;
    Clip& puff = scope_.clip().add(symbol, position);
    puff.name = "foam";
    puff.input = Input::off;
    if (area_) puff.setMask(*area_);
    puff.setScale(0);
    scope_.tween(puff, 0.5, {.scale = scale}, Ease::cubicOut);
    puffs_.push_back(puff.share());
}

void Foam::rinseAt(Point point) {
    std::erase_if(puffs_, [&](const ClipPtr& puff) {
        if (!puff->holds(point)) return false;
        fall(*puff, random_.whole(200, 400), Ease::circIn);
        return true;
    });
}

void Foam::dropAll(int least, int most) {
    for (const ClipPtr& puff : puffs_) fall(*puff, random_.whole(least, most), Ease::circOut);
    puffs_.clear();
}

void Foam::fall(Clip& puff, int distance, Ease ease) {
    // Captures the puff alone and not this object, which may be gone before the fall ends.
    scope_.tween(puff, fallSeconds_, {.y = puff.y + distance, .alpha = 0}, ease).then([&puff] {
        puff.remove();
    });
}

}  // namespace marivelle
