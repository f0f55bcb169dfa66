/*
 * Owns the looks of the heroine and her dog for the whole chapter. Each step gets one of them to
 * change, and lookValues() and the end screen read the results.
 */
#include "levels/level3/Level3.h"

#include "levels/level3/EndScreen_Level3.h"
#include "levels/level3/Level3_A.h"
#include "levels/level3/Level3_B.h"

namespace marivelle::level3 {

// Assigning {} brings back the defaults in Look.h, such as "Collar_1" for the dog, and not empty
// keys throughout.
void Level3::resetLook() {
    outfit_ = {};
    petOutfit_ = {};
}

LookValues Level3::lookValues() const {
    return {
        {"CURRENT_DRESS", outfit_.dress},
        {"CURRENT_SHOE", outfit_.shoe},
        {"CURRENT_BAG", outfit_.bag},
        {"CURRENT_SUNGLASS", outfit_.sunglass},
        {"CURRENT_HAIR", outfit_.hair},
        {"CURRENT_PET", host().gameData().SELECTED_PET},
        {"CURRENT_PET_DRESS", petOutfit_.dress},
        {"CURRENT_PET_COLLAR", petOutfit_.collar},
        {"CURRENT_PET_COLLAR_COLOR", petOutfit_.collarColour},
        {"CURRENT_PET_CAP", petOutfit_.cap},
        {"CURRENT_PET_NAILPAINT", petOutfit_.nailPaint},
        {"CURRENT_PET_NAILART", petOutfit_.nailArt},
    };
}

// Any step but 1 is the dog's.
Owned<Screen> Level3::makeStep(int step) {
    if (step == 1) return makeView<Level3_A>(*this, outfit_);
    fadeInFromBlack();
    return makeView<Level3_B>(*this, breedOf(host().gameData().SELECTED_PET), petOutfit_);
}

Owned<Screen> Level3::makeEndScreen() {
    return makeView<EndScreen_Level3>(*this, outfit_);
}

}  // namespace marivelle::level3
