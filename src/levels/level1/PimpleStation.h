#pragma once

#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Each pimple is popped, then iced away.
class PimpleStation final : public FaceStation {
public:
    explicit PimpleStation(Level1_A& owner) : FaceStation(owner) {}

    std::string_view firstItem() const override { return "acneRemoval"; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void landed(const Tool& tool) override;

private:
    void pop(int pimple);
    void heal(int pimple);
};

}  // namespace marivelle::level1
