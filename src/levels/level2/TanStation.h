#pragma once

#include "levels/common/Coat.h"
#include "levels/common/Tasks.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// A drop of tan remover soaks the cotton ball, which then wipes the tan off.
class TanStation final : public SpaStation {
public:
    explicit TanStation(Level2_A& owner);

    std::string_view firstItem() const override { return "taner"; }
    void leave() override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void soakCotton();
    /// The hand that points at the soaked cotton ball.
    Clip& prompt() const { return screen.at("hand1"); }

    Scope scope_;
    Coat tan_;
    TaskList tasks_;
};

}  // namespace marivelle::level2
