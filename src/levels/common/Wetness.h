#pragma once

#include "levels/common/Rubbing.h"
#include "stage/Clip.h"

namespace marivelle {

/// When a towel stops taking water off: once none is left, or only once it is below none, which takes one
/// more splash off water that stands at none exactly.
enum class Drying { toNone, belowNone };

/// The water on her face: a layer whose alpha a shower brings up and a towel takes down again, a splash on
/// every fourth move of either.
class Wetness final {
public:
    static constexpr double splash = 0.05;

    Wetness(Clip& layer, MoveCounter& moves, Drying drying) : layer_(layer), moves_(moves), drying_(drying) {}

    Clip& layer() const { return layer_; }
    bool soaked() const { return layer_.alpha >= 1; }
    bool dried() const { return layer_.alpha <= 0; }

    /// A move of the shower. True on those that splash, though she be soaked already.
    bool wet() {
        if (!moves_.every(4)) return false;
        if (layer_.alpha <= 1) layer_.alpha += splash;
        return true;
    }
    /// A move of the towel. True on those that would take a splash off, though she be dry already.
    bool dry() {
        if (!moves_.every(4)) return false;
        const bool left = drying_ == Drying::toNone ? layer_.alpha > 0 : layer_.alpha >= 0;
        if (left) layer_.alpha -= splash;
        return true;
    }
    /// The page is left: the water goes at once.
    void clear() { layer_.alpha = 0; }

private:
    Clip& layer_;
    MoveCounter& moves_;
    Drying drying_;
};

}  // namespace marivelle
