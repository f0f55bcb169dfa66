/*
 * Declares the hair page, which holds its panel and borrows the screen's sparkle area while it is
 * open.
 */
#pragma once

#include "levels/common/ItemPanel.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// The list of hairstyles.
class HairStation final : public FaceStation {
public:
    explicit HairStation(Level1_A& owner) : FaceStation(owner) {}

    std::string_view firstItem() const override { return "hairStyle"; }
    // The area belongs to the screen, so without this later pages would sparkle around the hair.
    void leave() override { screen.fx.sparkleArea = Effects::figureArea; }
    void press(const PointerEvent& event) override;

private:
    void choose(const std::string& hair);

    // Empty until the first press, and so also the sign that the list is not yet open.
    Owned<ItemPanel> panel_;
};

}  // namespace marivelle::level1
