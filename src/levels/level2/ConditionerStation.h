#pragma once

#include "levels/common/Tasks.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// Conditioner, its rinse, and the towel that ends them both.
class ConditionerStation final : public SpaStation {
public:
    explicit ConditionerStation(Level2_A& owner);
    /// The twelve blobs of conditioner in her hair.
    static std::vector<std::string> blobs();

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void leave() override { clearBlobs(); }

private:
    void condition(Point pointer);
    void rinse(Point pointer);
    void wrap();
    void clearBlobs();

    TaskList tasks_;  ///< The rinse is rewarded once on a screen, and the towel at every wrap.
};

}  // namespace marivelle::level2
