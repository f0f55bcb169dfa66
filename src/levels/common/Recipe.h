#pragma once

#include <span>
#include <string_view>

#include "levels/common/Tool.h"

namespace marivelle {

/// One bottle of a workshop. Its clips have a frame for each of its keys.
struct Ingredient {
    Tool tool;
    std::string_view pour;                   ///< Its pouring clip in the vessel.
    std::string_view panel;                  ///< Empty if it offers no choice: its key is then its name.
    std::span<const std::string_view> keys;  ///< The choices, whose names the panel's tiles begin with.
    Point sparkle;                           ///< Where a choice is marked.
};

/// All that differs from one workshop to the next, but for its rules. An empty effect name is not sent.
struct Recipe {
    std::string_view screen;
    std::span<const Ingredient> bottles;  ///< The two that offer a choice come first.
    bool chosenBottleKeepsPulse = false;  ///< Lifting one of those two leaves the pulse where it is.

    std::string_view vessel;
    std::string_view vesselZone;  ///< Where things are dropped in, and where the child stirs.
    std::string_view liquid;      ///< In the vessel.
    int stirFrame = 1;            ///< The vessel's frame once the spatula is in.
    Tool spatula;
    Tool scoop;
    bool missedScoopKeepsPrompt = false;  ///< The hand goes on pointing at the pot while a scoop flies back.

    std::string_view pot;  ///< The name of what is filled.
    std::string_view potSymbol;
    Point potPosition;
    std::string_view potZone;  ///< Where the tip of a scoop must be let go.
    bool capped = false;       ///< The pot must be opened first.
    int endFrames = 0;         ///< How long the full pot is admired.

    std::string_view choiceSound;
    std::string_view pourSound;
    std::string_view pourEndSound;
    std::string_view scoopSound;
};

}  // namespace marivelle
