/*
 * Keeps a paint key and an art key for each of eight nails and copies them onto the close-up clip,
 * which exists only between show() and hide().
 */
#include "levels/level3/Paws.h"

namespace marivelle::level3 {

Paws::Paws(Clip& screen) : screen_(screen) {
    paints_.fill(plain);
    arts_.fill(plain);
}

void Paws::show(std::string_view pet) {
    clip_ = screen_.add("Pet_Palm_Level3B", {0, 580}).share();
    clip_->name = "paws";
    clip_->gotoAndStop(pet);
    draw();
}

void Paws::hide() {
    clip_->remove();
    clip_.reset();
}

bool Paws::apply(Coat coat, const std::string& key, Point point) {
    for (int nail = 0; nail < nailCount; ++nail) {
        std::string& worn = keysOf(coat).at(nail);
        // A nail that has the key already is passed over, so the next zone under the point gets
        // its turn.
        if (worn == key || !screen_.at("hit" + std::to_string(nail + 1)).holds(point)) continue;
        worn = key;
        draw();
        return true;
    }
    return false;
}

void Paws::clear(Coat coat) {
    keysOf(coat).fill(plain);
    // draw() needs the clip, but the keys are reset even while it is away.
    if (shown()) draw();
}

void Paws::draw() const {
    for (int nail = 0; nail < nailCount; ++nail) {
        // Nail 5 gives 5 % 4 + 1 = 2, so it is Nail2 of palm2.
        const std::string number = std::to_string(nail % 4 + 1);
        const Clip& claw = clip_->at(nail < 4 ? "palm1" : "palm2").at("Nail" + number);
        claw.at("nailpaint" + number).gotoAndStop(paints_.at(nail));
        claw.at("nailart" + number).gotoAndStop(arts_.at(nail));
    }
}

}  // namespace marivelle::level3
