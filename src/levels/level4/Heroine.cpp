/*
 * Switches the figure between her back and front views and keeps both front hair layers on the
 * same stage and oil.
 */
#include "levels/level4/Heroine.h"

namespace marivelle::level4 {

void Heroine::turnAway() {
    clip_.gotoAndStop("back");
    at("hair.oilMC").gotoAndStop(look_.currentOil);
}

void Heroine::turnToFront() {
    clip_.gotoAndStop("front");
    // The order matters: letHairDown() sets both layers to loose, so the rear one can be put in
    // its ponytail only afterwards.
    letHairDown();
    at("hairMC2").gotoAndStop("pony");
}

void Heroine::letHairDown() {
    for (const char* layer : {"hairMC", "hairMC2"}) at(layer).gotoAndStop("loose");
    for (const char* stage : {"oilMC", "fHair"}) {
        for (Clip* layer : hair(stage)) layer->gotoAndStop(look_.currentOil);
    }
    // Oiled hair is the starting point; a caller that wants another stage sets its alphas after
    // this call.
    setHairAlpha("oilMC", 1);
    setHairAlpha("frizz", 0);
}

void Heroine::wrapInTowel() {
    for (const char* layer : {"hairMC", "hairMC2"}) at(layer).gotoAndStop("towel");
}

std::array<Clip*, 2> Heroine::hair(std::string_view stage) const {
    return {&at("hairMC.hair").at(stage), &at("hairMC2.hair").at(stage)};
}

void Heroine::setHairAlpha(std::string_view stage, double alpha) const {
    for (Clip* layer : hair(stage)) layer->alpha = alpha;
}

}  // namespace marivelle::level4
