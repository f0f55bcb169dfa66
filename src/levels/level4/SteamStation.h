#pragma once

#include "levels/common/ToolAtWork.h"
#include "levels/level4/SpaStation.h"

namespace marivelle::level4 {

/// The steamer: one press lowers it, and another lifts it once the stopwatch has run out.
class SteamStation final : public SpaStation {
public:
    explicit SteamStation(Level4_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;

private:
    void start();
    void raise();
    void steamerDone();
    void playSteamer(std::string_view label) const;

    ToolAtWork steaming_;
};

}  // namespace marivelle::level4
