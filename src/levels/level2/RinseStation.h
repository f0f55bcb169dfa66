#pragma once

#include "levels/common/Tasks.h"
#include "levels/common/Wetness.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// Shower, dry tissue and steamer. Each stays in the hand when its work is done.
class RinseStation final : public SpaStation {
public:
    explicit RinseStation(Level2_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void leave() override { water_.clear(); }

private:
    void wet();
    void dry();
    void steam();

    Wetness water_;
    TaskList tasks_;
};

}  // namespace marivelle::level2
