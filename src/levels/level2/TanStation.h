#pragma once

#include <optional>

#include "levels/common/FaceScratch.h"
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
    void landed(const Tool& tool) override;

private:
    void soakCotton();
    /// The hand that points at the soaked cotton ball.
    Clip& prompt() const { return screen.at("hand1"); }

    Scope scope_;
    std::optional<FaceScratch> scratch_;  ///< While the cotton ball has something to do.
};

}  // namespace marivelle::level2
