#pragma once

#include "levels/level5/Look.h"
#include "levels/level5/RoyalScreen.h"

namespace marivelle::level5 {

/// The royal dress-up: seven lists of things to wear or play with, and a close-up for those worn on the head.
class Level5_A final : public RoyalScreen {
public:
    Level5_A(LevelScene& level, RoyalLook& look);

private:
    void tapped(const std::string& name) override;
    void choose(const std::string& key) override;
    void reset(const Category& category) override;
    void finish() override { level.startNextStep(); }
    Sparkles sparklesFor(std::string_view button) const override;

    void raiseButtons();
    void showChoice(std::string_view button);
    /// Ends a reaction or her play with a prop.
    void resetChar();

    RoyalLook& look_;
    Clip& figure_;
    PaperDoll doll_;
    Point normalPlace_;
};

}  // namespace marivelle::level5
