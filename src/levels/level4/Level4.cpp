/*
 * Builds the screens of the level around one shared look_, which the mini game and the dress-up
 * write to and the spa and end screen only read. That is how a choice made on one screen reaches
 * the next.
 */
#include "levels/level4/Level4.h"

#include "levels/level4/EndScreen_Level4.h"
#include "levels/level4/Level4_A.h"
#include "levels/level4/Level4_B.h"
#include "levels/level4/MiniGame_Level4.h"

namespace marivelle::level4 {

LookValues Level4::lookValues() const {
    return {{"currentOil", look_.currentOil},
            {"currentCarrierOil", look_.currentCarrierOil},
            {"currentEssentialOil", look_.currentEssentialOil},
            {"currentHair", look_.currentHair},
            {"currentHairband", look_.currentHairband},
            {"currentDress", look_.currentDress}};
}

Owned<Screen> Level4::makeStep(int step) {
    if (step == 1) return makeView<Level4_A>(*this, look_);
    // Any step other than 1 gets the dress-up.
    return makeView<Level4_B>(*this, look_);
}

Owned<Screen> Level4::makeMiniGame() {
    return makeView<MiniGame_Level4>(*this, look_);
}

Owned<Screen> Level4::makeEndScreen() {
    return makeView<EndScreen_Level4>(*this, look_);
}

}  // namespace marivelle::level4
