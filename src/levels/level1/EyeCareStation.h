#pragma once

#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// Stray brow hairs are plucked, and two pads take the dark circles away while the stopwatch runs.
class EyeCareStation final : public FaceStation {
public:
    explicit EyeCareStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void leave() override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    // Sides count from 0, the left one first.
    Clip& pad(int side) const { return screen.at("eyePeel" + std::to_string(side + 1)); }
    Clip& padZone(int side) const { return screen.at("eyePeelHit" + std::to_string(side + 1)); }
    bool bothPadsOn() const { return pad(0).visible && pad(1).visible; }

    void hideFinishedArrows();
    void tweeze();
    void pluck(int brow, int hair);
    void placePad(int side);
    void peelOff(int side);

    Scope scope_;
    TaskList tasks_;
};

}  // namespace marivelle::level1
