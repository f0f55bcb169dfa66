/*
 * Fills in the outfit screen's hooks with the heroine's poses, sparkles and doll, and keeps
 * separate handlers for presses and taps.
 */
#pragma once

#include "levels/level3/Look.h"
#include "levels/level3/OutfitScreen.h"

namespace marivelle::level3 {

/// Marivelle's wardrobe. Its categories answer to the press, not the tap.
class Level3_A final : public OutfitScreen {
public:
    Level3_A(LevelScene& level, Outfit& outfit);

private:
    void choose(const std::string& key) override { wear(key); }
    Sparkles sparklesFor(std::string_view button) const override;
    // Refreshes the doll before it looks, so calling it can change what is drawn although it is
    // const.
    bool carriesBag() const;
    void resetChar() override;
    void showLook() override { doll_.refresh(); }
    void giveExp() override;
    void highlight() override;

    void onDown(const PointerEvent& event);
    void onClick(const PointerEvent& event);
    void next();
    void prev();
    void reset();

    PaperDoll doll_;
};

}  // namespace marivelle::level3
