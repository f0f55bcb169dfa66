#pragma once

#include "levels/common/ItemPanel.h"
#include "levels/common/PaperDoll.h"
#include "levels/common/SidePanel.h"
#include "levels/common/StepScreen.h"
#include "levels/level4/Look.h"

namespace marivelle::level4 {

/// The dress-up: a hairstyle, a hairband and a dress, none of which has to be chosen.
class Level4_B final : public StepScreen {
public:
    Level4_B(LevelScene& level, Look& look);

private:
    void decideFirstAction();
    void onPress(const PointerEvent& event);
    void open(const std::string& icon);
    /// False if she wears that already.
    bool choose(std::string& worn, const std::string& key);
    void react();

    Look& look_;
    Clip& figure_;
    PaperDoll doll_;
    std::string openIcon_;
    Owned<ItemPanel> list_;
    Owned<SidePanel> hairbands_;
};

}  // namespace marivelle::level4
