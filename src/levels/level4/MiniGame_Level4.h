#pragma once

#include "levels/common/Workshop.h"
#include "levels/level4/Look.h"

namespace marivelle::level4 {

/// The workshop where the hair oil is made from a carrier oil and an essential oil.
class MiniGame_Level4 final : public Workshop {
public:
    MiniGame_Level4(LevelScene& level, Look& look);

private:
    std::string mixture(int lead) const override;
    std::string blend(int lead) const override;
    void showSpent(int bottle) override;
    int bottleAfterMiss(int missed) const override { return missed; }
};

}  // namespace marivelle::level4
