#pragma once

#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Lip gloss, coat by coat, and its eraser.
class GlossStation final : public FaceStation {
public:
    explicit GlossStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void landed(const Tool& tool) override;

private:
    /// The brush's is finding the lips, which the screen remembers when the page is left. Each coat that
    /// changes the look holds its tool's ceremony, however often.
    TaskList tasks_;
};

}  // namespace marivelle::level1
