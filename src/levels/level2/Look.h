#pragma once

#include <string>

namespace marivelle::level2 {

/// All that the child has done to the heroine in level 2. Looks are item keys.
struct Look {
    bool packMixed() const { return currentFacial != "blank"; }
    bool inkGone() const { return cleanFacepack && hairInkGone; }

    double dirtAlpha = 1;  ///< The ink on her face.
    bool handShowerActivityCompleted = false;
    bool dryTissueActivityCompleted = false;
    bool steamerActivityCompleted = false;
    bool cleanFacepack = false;
    bool tanerRemoved = false;
    bool shampooActivityCompleted = false;
    bool hairInkGone = false;
    bool towelOnHead = false;
    std::string currentFacial = "blank";  ///< Mixed in the mini game: "facial1" to "facial4".
    std::string currentEyeFruit = "eyeFruit1";
    std::string currentShampoo = "shampoo1";
    bool comingFromMiniGame = false;
};

}  // namespace marivelle::level2
