#pragma once

#include <array>
#include <string_view>

#include "base/Random.h"
#include "levels/common/WaterDrops.h"
#include "levels/level4/Look.h"
#include "stage/Clip.h"

namespace marivelle::level4 {

/// Marivelle in the salon chair. From the front her hair is two layers, one before her face and one behind,
/// which always show the same stage of the treatment.
class Heroine final {
public:
    Heroine(Clip& clip, const Look& look, Random& random)
        : drops(clip, "WaterDrop_Level4", random), clip_(clip), look_(look) {}

    WaterDrops drops;

    Clip& clip() const { return clip_; }
    Clip& at(std::string_view path) const { return clip_.at(path); }
    bool facesFront() const { return clip_.label() == "front"; }

    void turnAway();
    /// She comes back round with her hair oiled and tied up.
    void turnToFront();
    /// Takes off the scrunchy or the towel.
    void letHairDown();
    void wrapInTowel();

    // From the front only.
    void setEyes(std::string_view label) const { at("eyes").gotoAndStop(label); }
    /// One stage of her hair, in both layers.
    std::array<Clip*, 2> hair(std::string_view stage) const;
    void setHairAlpha(std::string_view stage, double alpha) const;

private:
    Clip& clip_;
    const Look& look_;
};

}  // namespace marivelle::level4
