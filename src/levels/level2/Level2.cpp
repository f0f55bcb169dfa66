/*
 * Owns the look state and hands the same object by reference to every screen it makes, so what is
 * done on one screen shows on the next.
 */
#include "levels/level2/Level2.h"

#include "levels/level2/EndScreen_Level2.h"
#include "levels/level2/Level2_A.h"
#include "levels/level2/MiniGame_Level2.h"

namespace marivelle::level2 {

LookValues Level2::lookValues() const {
    return {
        {"dirtAlpha", look_.dirtAlpha},
        {"handShowerActivityCompleted", look_.handShowerActivityCompleted},
        {"dryTissueActivityCompleted", look_.dryTissueActivityCompleted},
        {"steamerActivityCompleted", look_.steamerActivityCompleted},
        {"cleanFacepack", look_.cleanFacepack},
        {"tanerRemoved", look_.tanerRemoved},
        {"shampooActivityCompleted", look_.shampooActivityCompleted},
        {"hairInkGone", look_.hairInkGone},
        {"towelOnHead", look_.towelOnHead},
        {"currentFacial", look_.currentFacial},
        {"currentEyeFruit", look_.currentEyeFruit},
        {"currentShampoo", look_.currentShampoo},
        {"comingFromMiniGame", look_.comingFromMiniGame},
    };
}

Owned<Screen> Level2::makeStep(int /*step*/) {
    // The head takes its hair from this flag while the view is being built, so the flag has to be
    // cleared first.
    look_.towelOnHead = false;
    return makeView<Level2_A>(*this, look_);
}

Owned<Screen> Level2::makeMiniGame() {
    // Set on the way in, not when a pack is mixed, so a child who leaves without a mix still comes
    // back to the pack page.
    look_.comingFromMiniGame = true;
    return makeView<MiniGame_Level2>(*this, look_);
}

Owned<Screen> Level2::makeEndScreen() {
    return makeView<EndScreen_Level2>(*this, look_);
}

}  // namespace marivelle::level2
