#pragma once

#include "levels/common/Foam.h"
#include "levels/common/SidePanel.h"
#include "levels/common/Tasks.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// One of four shampoos is lathered all over her hair, and the shower rinses the ink out with it.
class ShampooStation final : public SpaStation {
public:
    explicit ShampooStation(Level2_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void leave() override { foam_.dropAll(50, 100); }

private:
    void pressBottle();
    void choose(const std::string& key);
    void lather(Point pointer);
    void rinse(Point pointer);

    Foam foam_;
    ZoneSweep zones_;
    Owned<SidePanel> panel_;
    TaskList tasks_;
};

}  // namespace marivelle::level2
