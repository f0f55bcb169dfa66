#pragma once

#include <array>
#include <string>

#include "levels/common/LevelScene.h"
#include "levels/common/PaperDoll.h"

namespace marivelle::level5 {

inline constexpr int nailCount = 5;
inline constexpr const char* defaultDress = "RoyalDress_Default";
inline constexpr const char* defaultHair = "RoyalHair_Default";
inline constexpr const char* defaultShoe = "RoyalShoe_Default";
inline constexpr const char* defaultShape = "Shape_Default";
inline constexpr const char* noPolish = "NailPolish_Default";
inline constexpr const char* noArt = "NailArt_Default";

/// What she wears to the soiree, by item key. An empty key is nothing.
struct RoyalLook {
    std::string dress = defaultDress;
    std::string hair = defaultHair;
    std::string crown;
    std::string necklace;
    std::string earring;
    std::string shoe = defaultShoe;
    std::string prop;  ///< Only while she plays with it.

    std::vector<PaperDoll::Slot> slots() const;
};

/// A nail only ever goes forward through these.
enum class Trim { full, cut, filed };

struct Nail {
    Trim trim = Trim::full;
    bool oil = false;
    bool water = false;
    std::string polish = noPolish;
    std::string art = noArt;
};

/// The hand that is in the salon.
struct HandLook {
    std::string ring;
    std::string shape = defaultShape;
    std::string polish = noPolish;  ///< On the brush.
    std::string art = noArt;        ///< On the brush.
    bool wet = false;
    std::array<Nail, nailCount> nails;
};

/// All that the child has done in this visit.
struct Look {
    RoyalLook royal;
    HandLook hand;

    LookValues values() const;
};

}  // namespace marivelle::level5
