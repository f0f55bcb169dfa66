#pragma once

#include "levels/common/Coat.h"
#include "levels/common/Tasks.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// Cleanser, spread with the palm and wiped off with a wet tissue.
class CleanserStation final : public SpaStation {
public:
    explicit CleanserStation(Level2_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void leave() override { cleanser_.visible = false; }

private:
    void spread(Point pointer);
    void wipe(Point pointer);

    Clip& cleanser_;
    Coat coat_;
    TaskList tasks_;
};

}  // namespace marivelle::level2
