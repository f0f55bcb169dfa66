#pragma once

#include "levels/level5/Look.h"
#include "stage/Scope.h"

namespace marivelle::level5 {

enum class Side { left, right };

/// Her hand on the salon's cushion: it shows the look, and knows where its nails are. Nails count from 0.
class SalonHand final {
public:
    /// Lays that hand down afresh, with nothing done to it.
    SalonHand(Clip& screen, HandLook& look, Side side);

    HandLook& look;

    bool isRight() const { return side_ == Side::right; }
    /// 1, or -1 for the mirrored hand.
    double mirror() const { return isRight() ? -1 : 1; }
    Clip& hitArea(int nail) const;
    /// Whether the point is on the water that a soak has left.
    bool wetAt(Point point) const { return look.wet && char_.at("waterMC").holds(point); }

    /// Each makes the picture agree with the look.
    void show();
    void showNail(int nail);
    void showShapes();

    /// Cuts the nail straight across, and lets its tip fall.
    void cut(int nail);
    void flinch(Action over);
    void putInBowl();
    void putOnCushion();

private:
    Clip& nailClip(int nail) const;
    void showOutline(int nail, std::string_view label);
    Point rest() const;

    Scope scope_;
    Clip& char_;
    Side side_;
};

}  // namespace marivelle::level5
