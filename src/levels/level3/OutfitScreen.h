#pragma once

#include "levels/common/DressUpScreen.h"

namespace marivelle::level3 {

inline constexpr double trayY = 690;

/// What the level's two steps have in common: a tray that rises after a moment, and a wearer who answers
/// each choice.
class OutfitScreen : public DressUpScreen {
protected:
    /// The tray waits at `hiddenY` until it rises.
    OutfitScreen(LevelScene& level, const Setup& setup, std::vector<Category> categories, double hiddenY);

    /// Ends any reaction.
    virtual void resetChar() = 0;
    virtual void showLook() = 0;
    /// The wearer's reaction to a choice in the current category.
    virtual void giveExp() = 0;
    /// What marks the place of an item that has just been put on.
    virtual void highlight();

    /// Puts an item of the current category on, unless it is being worn.
    void wear(const std::string& key);
    /// Shows the look, with a reaction if one is due.
    void countChoice();
};

}  // namespace marivelle::level3
