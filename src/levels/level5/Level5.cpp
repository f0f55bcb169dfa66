/*
 * Builds the chapter's screens around one shared look: step 1 and the end screen get its royal
 * part, any other step the hand part.
 */
#include "levels/level5/Level5.h"

#include "levels/level5/EndScreen_Level5.h"
#include "levels/level5/Level5_A.h"
#include "levels/level5/Level5_B.h"

namespace marivelle::level5 {

Owned<Screen> Level5::makeStep(int step) {
    if (step == 1) return makeView<Level5_A>(*this, look_.royal);
    return makeView<Level5_B>(*this, look_.hand);
}

Owned<Screen> Level5::makeEndScreen() {
    return makeView<EndScreen_Level5>(*this, look_.royal);
}

}  // namespace marivelle::level5
