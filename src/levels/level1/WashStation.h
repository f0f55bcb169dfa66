/*
 * Declares the washing page, which sends each move to one of three actions by the tool in the
 * hand.
 */
#pragma once

#include "levels/common/Foam.h"
#include "levels/common/Tasks.h"
#include "levels/common/Wetness.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Face wash, hand shower and towel.
class WashStation final : public FaceStation {
public:
    explicit WashStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void leave() override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    /// While she is soapy.
    bool keepsEyesShut(const Tool& tool) const override;

private:
    void takeFaceWash();
    void takeShower();
    void lather(Point pointer);
    void rinse();
    void dry(Point pointer);

    // Wetness links two tools: rinse() raises it until she is soaked, and dry() lowers it until
    // the towel's work is done.
    Wetness water_;
    Foam foam_;
    TaskList tasks_;
    ZoneSweep zones_;
};

}  // namespace marivelle::level1
