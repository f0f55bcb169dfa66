#include "levels/common/Foam.h"

namespace marivelle {

Clip* Foam::add(std::string_view symbol, Point position, double scale) {
    if (puffs_.size() >= cap_) return nullptr;
    Clip& puff = scope_.clip().add(symbol, position);
    puff.name = "foam";
    puff.input = Input::off;
    if (area_) puff.setMask(*area_);
    puff.setScale(0);
    scope_.tween(puff, 0.5, {.scale = scale}, Ease::cubicOut);
    puffs_.push_back(puff.share());
    return &puff;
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
    scope_.tween(puff, fallSeconds_, {.y = puff.y + distance, .alpha = 0}, ease).then([&puff] {
        puff.remove();
    });
}

}  // namespace marivelle
