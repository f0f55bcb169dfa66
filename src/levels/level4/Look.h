#pragma once

#include <string>

namespace marivelle::level4 {

/// What passes from screen to screen in level 4: the oil that was mixed, and what she wears. All are item
/// keys.
struct Look {
    bool oilMixed() const { return currentOil != "empty"; }

    std::string currentOil = "empty";  ///< Made in the mini game: "oil1", "oil2" or "oil3".
    std::string currentCarrierOil = "default";
    std::string currentEssentialOil = "default";

    std::string currentHair = "default";
    std::string currentHairband = "blank";
    std::string currentDress = "default";
};

}  // namespace marivelle::level4
