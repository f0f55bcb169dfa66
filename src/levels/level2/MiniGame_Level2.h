#pragma once

#include <string>

#include "levels/common/SidePanel.h"
#include "levels/common/StepScreen.h"
#include "levels/level2/Look.h"

namespace marivelle::level2 {

/// The kitchen where the face pack is made: a fruit, then honey, then the blender. Only what is to be used
/// next takes presses.
class MiniGame_Level2 final : public StepScreen {
public:
    MiniGame_Level2(LevelScene& level, Look& look);

private:
    void onPress(const PointerEvent& event);
    void onRelease();
    void offer(std::string_view name);

    // The recipe, in order.
    void chooseFruit(const std::string& key);
    void openHoney();
    void dip();
    void takeBlender();
    void putBlenderBack();
    void blend();
    void finish();

    Look& look_;
    Owned<SidePanel> panel_;
    std::string selectedFruit_;
};

}  // namespace marivelle::level2
