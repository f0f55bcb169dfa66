#pragma once

#include "levels/common/Tasks.h"
#include "levels/level4/SpaStation.h"
#include "levels/level4/Targets.h"

namespace marivelle::level4 {

/// Serum and hair dryer, in either order.
class DryerStation final : public SpaStation {
public:
    explicit DryerStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void takeDryer();
    void spray();
    void blow();
    /// Next shows once both are done.
    void finish(const Tool& tool);

    Targets zones_;
    bool serumDone_ = false;
    bool dried_ = false;
    TaskList tasks_;
};

}  // namespace marivelle::level4
