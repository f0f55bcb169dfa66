#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/common/LevelScene.h"

namespace marivelle::level1 {

/// The four kinds of make-up that are painted on.
enum class Makeup { brows, lids, lashes, lips };

/// The item key of each kind's natural look, which its eraser paints back.
constexpr std::string_view bareLook(Makeup kind) {
    constexpr std::array<std::string_view, 4> keys{"eyebrow1", "blank", "mascara1", "lipstick1"};
    return keys.at(static_cast<std::size_t>(kind));
}

inline constexpr std::array<std::string_view, 3> powderShades{"compactPowder2", "compactPowder3",
                                                              "compactPowder4"};
inline constexpr std::string_view noColour = "color1";
inline constexpr int pimpleCount = 5;
inline constexpr int hairsPerBrow = 4;

/// All that the child has done to the heroine in level 1. Looks are item keys.
struct Look {
    struct Paint {
        std::string worn;
        std::string chosen;  ///< What the tool would paint.
    };

    Paint& paint(Makeup kind) { return makeup.at(static_cast<std::size_t>(kind)); }
    const Paint& paint(Makeup kind) const { return makeup.at(static_cast<std::size_t>(kind)); }

    bool acneRemovalToolUsed() const;
    bool pimpleActivityCompleted() const;
    /// Brows count from 0, the left one first.
    bool browPlucked(int brow) const;
    bool eyebrowCuttingDone() const { return browPlucked(0) && browPlucked(1); }
    /// The face is cared for; make-up is a matter of taste.
    bool treated() const;

    /// Takes off what washing would: the brows, the gloss and the hair stay.
    void removeMakeup();
    LookValues values() const;

    double dirtAlpha = 0.7;
    bool faceWashActivityCompleted = false;
    bool handShowerActivityCompleted = false;
    bool towelActivityCompleted = false;
    bool cottonBallActivityCompleted = false;
    std::array<bool, pimpleCount> pimpleDone{};
    std::array<bool, pimpleCount> pimpleRemoved{};
    std::array<std::array<bool, hairsPerBrow>, 2> plucked{};
    bool darkCircleGone = false;

    bool concealerActivityCompleted = false;
    std::string currentCompactPowder{powderShades[0]};  ///< The shade on the brush.
    std::array<double, powderShades.size()> powder{};   ///< How much of each shade is on the face.
    /// In the order of Makeup.
    std::array<Paint, 4> makeup{{{"eyebrow1", "eyebrow2"},
                                 {"blank", "eyeshadow1"},
                                 {"mascara1", "mascara2"},
                                 {"lipstick1", "lipstick2"}}};
    bool lipGlossDone = false;
    std::string currentHair = "default";

    std::string floralColor{noColour};
    std::string essentialOilColor{noColour};
    std::string facialCleanserColor = "empty";  ///< Made in the mini game: "orange", "purple" or "red".
    bool comingFromMiniGame = false;
};

}  // namespace marivelle::level1
