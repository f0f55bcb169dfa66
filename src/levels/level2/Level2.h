#pragma once

#include "levels/common/LevelScene.h"
#include "levels/level2/Look.h"

namespace marivelle::level2 {

/// Chapter 2: cleaning off the ink, with a fruit face pack.
class Level2 final : public LevelScene {
public:
    Level2(SceneHost& host, Clip& parent) : LevelScene(host, parent, 2) {}

private:
    void resetLook() override { look_ = {}; }
    LookValues lookValues() const override;
    Owned<Screen> makeStep(int step) override;
    Owned<Screen> makeMiniGame() override;
    Owned<Screen> makeEndScreen() override;

    Look look_;
};

}  // namespace marivelle::level2
