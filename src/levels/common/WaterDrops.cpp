/*
 * Puts drops on the head one at a time from fixed lists of places, one for the face and one for
 * the hair, and takes them all off again in `clear`.
 */
#include "levels/common/WaterDrops.h"

#include <array>
#include <span>

namespace marivelle {
namespace {

// In the head's coordinates.
constexpr auto faceDrops = std::to_array<Point>(
    {{-34.85, -208.95}, {62.9, -194.7}, {5.9, -178.7}, {-26.4, -41.05}, {62.9, -54.65}, {-62.75, -77.05}});
constexpr auto hairDrops = std::to_array<Point>({{73, -229.8},
                                                 {123.4, -204.55},
                                                 {16.9, -314.1},
                                                 {-69.2, -280.4},
                                                 {-28.5, -248.4},
                                                 {-111, -133.6},
                                                 {-111, -46.1},
                                                 {73, -14.4},
                                                 {123.4, -47.55}});

}  // namespace

void WaterDrops::add(Place place) {
    const std::span<const Point> places =
        place == Place::face ? std::span<const Point>(faceDrops) : hairDrops;
    // The count goes on when the places run out: a seventh call for the face makes it 7, above the
    // six places, and adds nothing. Both sets share it, so after four face drops the first hair
    // drop takes the fifth hair place.
    if (++count_ > std::ssize(places)) return;
    Clip& drop = head_.add(symbol_, places[count_ - 1]);
    drop.name = "wDrop" + std::to_string(count_);
    drop.input = Input::off;
    drop.setScale(random_.real(0.5, 1));
    drop.gotoAndPlay(2);
    drops_.push_back(drop.share());
}

void WaterDrops::clear() {
    for (const ClipPtr& drop : drops_) drop->remove();
    drops_.clear();
    count_ = 0;
}

}  // namespace marivelle
