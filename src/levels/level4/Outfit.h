#pragma once

#include "levels/common/PaperDoll.h"
#include "levels/level4/Look.h"

namespace marivelle::level4 {

/// Which layers of her full figure show which choice.
inline std::vector<PaperDoll::Slot> outfit(const Look& look) {
    return {{"hairMC", look.currentHair},         {"hairMC2", look.currentHair},
            {"hairbandMC", look.currentHairband}, {"bodyMC", look.currentDress},
            {"armMC", look.currentDress},         {"handMC", look.currentDress},
            {"legMC", look.currentDress}};
}

}  // namespace marivelle::level4
