#pragma once

#include "levels/common/Tasks.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// A wet wipe takes the face pack off, and the last of the ink with it; a dry one follows.
class WipeStation final : public SpaStation {
public:
    explicit WipeStation(Level2_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void wipe(Point pointer);
    void dry(Point pointer);

    Clip& water_;
    TaskList tasks_;
};

}  // namespace marivelle::level2
