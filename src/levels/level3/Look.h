#pragma once

#include <string>

#include "levels/common/PaperDoll.h"

namespace marivelle::level3 {

inline constexpr const char* defaultDress = "Dress_Default";
inline constexpr const char* defaultShoe = "Shoe_Default";
inline constexpr const char* defaultHair = "Hair_Default";
/// An unpainted collar or nail.
inline constexpr const char* plain = "default";

/// What Marivelle wears, by item key. An empty key is nothing.
struct Outfit {
    std::string dress = defaultDress;
    std::string shoe = defaultShoe;
    std::string bag;
    std::string sunglass;
    std::string hair = defaultHair;

    bool stylish() const { return dress != defaultDress && hair != defaultHair && !sunglass.empty(); }

    std::vector<PaperDoll::Slot> slots() const {
        return {{"dress", dress}, {"shoe", shoe}, {"bag", bag}, {"sunglass", sunglass}, {"hair", hair}};
    }
};

/// What her dog wears.
struct PetOutfit {
    std::string dress;
    std::string collar = "Collar_1";
    std::string collarColour = plain;
    std::string cap;
    std::string nailPaint = plain;  ///< The last that was put on a nail.
    std::string nailArt = plain;

    std::vector<PaperDoll::Slot> slots() const {
        return {{"dress", dress}, {"collar", collar}, {"colour", collarColour}, {"cap", cap}};
    }
};

}  // namespace marivelle::level3
