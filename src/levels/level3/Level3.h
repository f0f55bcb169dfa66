#pragma once

#include "levels/common/LevelScene.h"
#include "levels/level3/Look.h"

namespace marivelle::level3 {

/// Chapter 3: a new outfit for Marivelle, and then one for the dog that she chose in the comic.
class Level3 final : public LevelScene {
public:
    Level3(SceneHost& host, Clip& parent) : LevelScene(host, parent, 3) {}

private:
    void resetLook() override;
    LookValues lookValues() const override;
    Owned<Screen> makeStep(int step) override;
    Owned<Screen> makeEndScreen() override;

    Outfit outfit_;
    PetOutfit petOutfit_;
};

}  // namespace marivelle::level3
