#pragma once

#include "levels/common/SidePanel.h"
#include "levels/common/Tasks.h"
#include "levels/level2/Level2_A.h"

namespace marivelle::level2 {

/// The face pack, whose empty bowl leads to the mini game, and fruit slices for her eyes.
class PackStation final : public SpaStation {
public:
    explicit PackStation(Level2_A& owner);

    std::string_view firstItem() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    void takeBrush();
    void pressFruit();
    void chooseFruit(const std::string& key);
    void brush(Point pointer);
    void offerSlice(Point pointer);

    TaskList tasks_;
    Owned<SidePanel> panel_;
};

}  // namespace marivelle::level2
