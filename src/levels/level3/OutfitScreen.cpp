/*
 * Brings up the tray after a short wait and turns each accepted choice into sounds, a stored key
 * and perhaps a reaction, with the drawing left to the hooks of derived classes.
 */
#include "levels/level3/OutfitScreen.h"

namespace marivelle::level3 {

OutfitScreen::OutfitScreen(LevelScene& level, const Setup& setup, std::vector<Category> categories,
                           double hiddenY)
    : DressUpScreen(level, setup, std::move(categories)) {
    tray.page().y = hiddenY;
    scope.afterFrames(
        5, [this, page = tray.page().share()] { scope.tween(*page, 0.5, {.y = trayY}, Ease::backOut); });
}

void OutfitScreen::highlight() {
    playEffects("sparkle_effect_1");
    sparkle();
}

void OutfitScreen::wear(const std::string& key) {
    if (current()->worn == key) return playEffects("error_sound");
    playEffects("object_selected");
    resetChar();
    // The key is stored before countChoice() calls showLook(), so the look can be drawn with the
    // new item.
    current()->worn = key;
    highlight();
    countChoice();
    pulseOn();
    fx.playRandomExp();
}

void OutfitScreen::countChoice() {
    showLook();
    if (reactionDue()) giveExp();
}

}  // namespace marivelle::level3
