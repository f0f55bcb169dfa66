#pragma once

#include <string_view>
#include <vector>

#include "base/Random.h"
#include "stage/Clip.h"

namespace marivelle {

/// The beads of water that gather on the heroine's head, one by one at fixed places.
class WaterDrops final {
public:
    enum class Place { face, hair };

    WaterDrops(Clip& head, std::string_view symbol, Random& random)
        : head_(head), symbol_(symbol), random_(random) {}

    /// Adds the next drop of that set, if it has one left.
    void add(Place place);
    /// How many were asked for since the last `clear`.
    int count() const { return count_; }
    /// The drops on her now, so that they can fade with what they lie on.
    const std::vector<ClipPtr>& shown() const { return drops_; }
    void clear();

private:
    Clip& head_;
    std::string_view symbol_;
    Random& random_;
    std::vector<ClipPtr> drops_;
    int count_ = 0;
};

}  // namespace marivelle
