/*
 * Makes the chapter's screens, handing each the same look state, so that what one screen changes
 * the next one shows.
 */
#include "levels/level1/Level1.h"

#include "levels/level1/EndScreen_Level1.h"
#include "levels/level1/Level1_A.h"
#include "levels/level1/MiniGame_Level1.h"

namespace marivelle::level1 {

Owned<Screen> Level1::makeStep(int /*step*/) {
    return makeView<Level1_A>(*this, look_);
}

Owned<Screen> Level1::makeMiniGame() {
    look_.floralColor = look_.essentialOilColor = noColour;
    // Makes the next step screen open on the cleanser page instead of the wash page.
    look_.comingFromMiniGame = true;
    return makeView<MiniGame_Level1>(*this, look_);
}

Owned<Screen> Level1::makeEndScreen() {
    return makeView<EndScreen_Level1>(*this, look_);
}

}  // namespace marivelle::level1
