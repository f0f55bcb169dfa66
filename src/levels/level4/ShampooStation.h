#pragma once

#include "levels/common/Foam.h"
#include "levels/common/SidePanel.h"
#include "levels/common/Tasks.h"
#include "levels/level4/SpaStation.h"
#include "levels/level4/Targets.h"

namespace marivelle::level4 {

/// A shampoo of her choice, and the shower that washes it out with the oil.
class ShampooStation final : public SpaStation {
public:
    explicit ShampooStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void leave() override { foam_.dropAll(50, 100); }

private:
    void pressShampoo();
    void choose(const std::string& key);
    void lather(Point pointer);
    void rinse(Point pointer);
    bool looksWashed() const;

    Owned<SidePanel> panel_;
    Foam foam_;
    Targets zones_;
    std::string foamSymbol_;  ///< Empty until a shampoo is chosen.
    bool lathered_ = false;
    bool washed_ = false;  ///< Celebrated once.
    TaskList tasks_;
};

}  // namespace marivelle::level4
