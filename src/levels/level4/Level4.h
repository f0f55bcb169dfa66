#pragma once

#include "levels/common/LevelScene.h"
#include "levels/level4/Look.h"

namespace marivelle::level4 {

/// Chapter 4: a hair spa with home-made oil, and then something new to wear.
class Level4 final : public LevelScene {
public:
    Level4(SceneHost& host, Clip& parent) : LevelScene(host, parent, 4) {}

private:
    void resetLook() override { look_ = {}; }
    LookValues lookValues() const override;
    Owned<Screen> makeStep(int step) override;
    Owned<Screen> makeMiniGame() override;
    Owned<Screen> makeEndScreen() override;

    Look look_;
};

}  // namespace marivelle::level4
