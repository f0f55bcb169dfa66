#pragma once

#include "levels/common/Workshop.h"
#include "levels/level1/Look.h"

namespace marivelle::level1 {

/// The workshop where the cleanser is made from floral water, essential oil and glycerine.
class MiniGame_Level1 final : public Workshop {
public:
    MiniGame_Level1(LevelScene& level, Look& look);

private:
    std::string mixture(int /*lead*/) const override { return contents(0) + "+" + contents(1); }
    std::string blend(int lead) const override;
    void showSpent(int bottle) override { bottleClip(bottle).gotoAndStop("empty"); }
    int bottleAfterMiss(int /*missed*/) const override { return firstUnpoured(); }
};

}  // namespace marivelle::level1
