/*
 * Declares the hair-combing page, whose progress is one state that its tasks look up.
 */
#pragma once

#include "levels/common/Tasks.h"
#include "levels/level4/SpaStation.h"

namespace marivelle::level4 {

/// Comb and scrunchy, from behind.
class CombStation final : public SpaStation {
public:
    explicit CombStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;
    void landed(const Tool& tool) override;
    void leave() override { heroine.turnToFront(); }

private:
    // The order counts: the comb's task is done from combed onwards, so tied has to stay after it.
    enum class Hair { tangled, smoothing, combed, tied };

    void smooth();
    void onHairChange();
    void tie();

    // Declared ahead of tasks_, whose conditions read it.
    Hair hair_ = Hair::tangled;
    TaskList tasks_;
};

}  // namespace marivelle::level4
