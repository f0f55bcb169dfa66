/*
 * Gives the hint pictures that level 1's tools point to, as constants with a position and a
 * rotation; tools for the same spot can share one, as the palm and the cotton ball do.
 */
#pragma once

#include <array>

#include "levels/common/Tool.h"

namespace marivelle::level1 {

constexpr HintPicture arrow(double x, double y, double rotation) {
    return {"Arrow_Level1", {x, y}, rotation};
}

// Where there are two, the left one comes first.
inline constexpr std::array faceHint{HintPicture{"FaceWashHint_Level1", {235, 445}}};
inline constexpr std::array pimpleHint{arrow(163.3, 324.6, -118.5411)};
// The order matters beyond looks: the eye care page hides the first arrow when brow 0 is plucked
// and the second for brow 1.
inline constexpr std::array browHint{arrow(179.35, 333.05, -73.2012), arrow(280.2, 332.65, -103.8056)};
inline constexpr std::array eyePeelHint{arrow(149.15, 485.55, 111.4574), arrow(317.75, 491.75, 62.2289)};
inline constexpr std::array cheekHint{arrow(131.15, 550.05, 139.1551), arrow(326.05, 549.95, 45.3809)};
inline constexpr std::array lidHint{arrow(179.35, 345, -73.2012), arrow(280.2, 345, -103.8056)};
inline constexpr std::array lashHint{arrow(95.5, 391.9, -145.9595), arrow(362.9, 391.9, -34.2441)};
inline constexpr std::array lipHint{arrow(272.6, 560.25, 31.1834)};

}  // namespace marivelle::level1
