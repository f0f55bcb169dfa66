#pragma once

#include "levels/common/LevelScene.h"
#include "levels/level5/Look.h"

namespace marivelle::level5 {

/// Chapter 5: the royal dress-up and the nail salon.
class Level5 final : public LevelScene {
public:
    Level5(SceneHost& host, Clip& parent) : LevelScene(host, parent, 5) {}

private:
    void resetLook() override { look_ = {}; }
    LookValues lookValues() const override { return look_.values(); }
    Owned<Screen> makeStep(int step) override;
    Owned<Screen> makeEndScreen() override;

    Look look_;
};

}  // namespace marivelle::level5
