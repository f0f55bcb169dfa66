#pragma once

#include "levels/common/Tasks.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// Conditioner, its rinse, and the towel that ends them both.
class ConditionerStation final : public SpaStation {
public:
    explicit ConditionerStation(Level2_A& owner);

    std::string_view firstItem() const override { return "conditioner"; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void leave() override { clearBlobs(); }

private:
    void condition(Point pointer);
    void rinse(Point pointer);
    void wrap();
    void clearBlobs();

    Scope scope_;
    TaskList tasks_;      ///< The rinse is rewarded once on a screen, and the towel at every wrap.
    ZoneSweep unrinsed_;  ///< The blobs, whether or not they show.
};

}  // namespace marivelle::level2
