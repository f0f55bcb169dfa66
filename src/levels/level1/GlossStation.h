#pragma once

#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Lip gloss, coat by coat, and its eraser.
class GlossStation final : public FaceStation {
public:
    explicit GlossStation(Level1_A& owner);

    std::string_view firstItem() const override { return "lipGloss"; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void landed(const Tool& tool) override;

private:
    TaskList tasks_;  ///< Finding the lips, which the screen remembers when the page is left.
};

}  // namespace marivelle::level1
