/*
 * Declares the pimple page, whose progress lives in the shared Look rather than here, so the
 * station itself holds only its list of two tasks.
 */
#pragma once

#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Each pimple is popped, then iced away.
class PimpleStation final : public FaceStation {
public:
    explicit PimpleStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    void pop(int pimple);
    void heal(int pimple);

    TaskList tasks_;
};

}  // namespace marivelle::level1
