/*
 * Sets each clothing layer of the figure to the frame named by its item key, or to frame 1 for an
 * empty key.
 */
#include "levels/level5/RoyalDoll.h"

namespace marivelle::level5 {

void RoyalDoll::refresh() {
    // Followers from an earlier call hold copies of the old keys, so they go first. For the same
    // reason a change of the look shows only after another refresh.
    scope_.cancelAll();
    for (const auto& [layer, key] : {std::pair{"dress", look_.dress},
                                     {"hair", look_.hair},
                                     {"crown", look_.crown},
                                     {"necklace", look_.necklace},
                                     {"earring", look_.earring},
                                     {"shoe", look_.shoe}}) {
        scope_.follow(scope_.clip(), layer,
                      [key](Clip& clip) { key.empty() ? clip.gotoAndStop(1) : clip.gotoAndStop(key); });
    }
}

}  // namespace marivelle::level5
