#pragma once

#include <algorithm>
#include <array>

#include "levels/level4/Level4_A.h"

namespace marivelle::level4 {

/// The one picture that all of the spa's first-use hints share.
inline constexpr std::array hairHint{HintPicture{"HairHint_Level4", {239.85, 390.8}}};

/// A page of the spa's tray. A child cannot skip it, so whenever the hand is empty it shows what to do next.
class SpaStation : public Station {
protected:
    explicit SpaStation(Level4_A& owner)
        : screen(owner), heroine(owner.heroine), hand(owner.hand), scope(owner.clip()) {}

    bool onCrown(Point point) const { return screen.at("hitHair1").holds(point); }
    bool onHair(Point point) const {
        return std::ranges::any_of(std::array{"hitHair1", "hitHair2", "hitHair3"},
                                   [&](const char* zone) { return screen.at(zone).holds(point); });
    }

    /// Fades run on when the page is left.
    Tween fade(Clip& layer, double seconds, double alpha) const {
        return screen.scope.tween(layer, seconds, {.alpha = alpha}, Ease::cubicOut);
    }
    void fadeFront(std::string_view stage, double seconds, double alpha) const {
        for (Clip* layer : heroine.hair(stage)) fade(*layer, seconds, alpha);
    }

    Level4_A& screen;
    Heroine& heroine;
    Hand& hand;
    Scope scope;  ///< Ends with the page.
};

}  // namespace marivelle::level4
