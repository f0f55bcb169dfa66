/*
 * Turns the visit's state into two forms for other code: the doll's layers with their item keys,
 * and a table of named values. Both are built from the fields as they stand at the call. The prop
 * and the ring are in the table but are not doll layers.
 */
#include "levels/level5/Look.h"

namespace marivelle::level5 {

std::vector<PaperDoll::Slot> RoyalLook::slots() const {
    return {{"dress", dress},       {"hair", hair},       {"crown", crown},
            {"necklace", necklace}, {"earring", earring}, {"shoe", shoe}};
}

LookValues Look::values() const {
    LookValues all{{"CURRENT_ROYAL_DRESS", royal.dress},     {"CURRENT_ROYAL_HAIR", royal.hair},
                   {"CURRENT_ROYAL_CROWN", royal.crown},     {"CURRENT_ROYAL_NECKLACE", royal.necklace},
                   {"CURRENT_ROYAL_EARRING", royal.earring}, {"CURRENT_ROYAL_SHOE", royal.shoe},
                   {"CURRENT_ROYAL_PROP", royal.prop},       {"CURRENT_ROYAL_RING", hand.ring},
                   {"CURRENT_NAIL_SHAPE", hand.shape},       {"CURRENT_NAIL_POLISH", hand.polish},
                   {"CURRENT_NAIL_ART", hand.art},           {"isWaterMC", hand.wet}};
    int number = 0;
    // Names count from 1, so nails[0] gives Nail1_Cut. A filed nail has _File true and _Cut false;
    // a full one has both false.
    for (const Nail& nail : hand.nails) {
        const std::string stem = "Nail" + std::to_string(++number);
        all[stem + "_Cut"] = nail.trim == Trim::cut;
        all[stem + "_File"] = nail.trim == Trim::filed;
        all[stem + "_Oil"] = nail.oil;
        all[stem + "_Water"] = nail.water;
        all[stem + "_NailPolish"] = nail.polish;
        all[stem + "_NailArt"] = nail.art;
    }
    return all;
}

}  // namespace marivelle::level5
