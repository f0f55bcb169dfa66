/*
 * Owns the look state for the whole chapter and lends it to the screens it makes.
 */
#pragma once

#include "levels/common/LevelScene.h"
#include "levels/level1/Look.h"

namespace marivelle::level1 {

/// Chapter 1: face care and make-up.
class Level1 final : public LevelScene {
public:
    Level1(SceneHost& host, Clip& parent) : LevelScene(host, parent, 1) {}

private:
    // Assigned in place, so references to the look state that screens and faces hold stay valid
    // and see the cleared values.
    void resetLook() override { look_ = {}; }
    LookValues lookValues() const override { return look_.values(); }
    Owned<Screen> makeStep(int step) override;
    Owned<Screen> makeMiniGame() override;
    Owned<Screen> makeEndScreen() override;

    Look look_;
};

}  // namespace marivelle::level1
