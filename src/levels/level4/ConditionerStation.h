/*
 * Declares the page for conditioner, rinse and towel, with one patch sweep shared by the first
 * two.
 */
#pragma once

#include "levels/common/Tasks.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level4/SpaStation.h"

namespace marivelle::level4 {

/// Conditioner, shower and towel.
class ConditionerStation final : public SpaStation {
public:
    explicit ConditionerStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void takeConditioner();
    void spread(Point pointer);
    void rinse(Point pointer);
    void wrap();

    ZoneSweep patches_;
    // The task list is given the addresses of these three flags, so they have to stay in place for
    // as long as it is used.
    bool applied_ = false;
    bool washed_ = false;
    bool wrapped_ = false;
    TaskList tasks_;
};

}  // namespace marivelle::level4
