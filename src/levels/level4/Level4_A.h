#pragma once

#include "levels/common/TrayScreen.h"
#include "levels/level4/Heroine.h"

namespace marivelle::level4 {

/// The hair spa: six pages of tools, from oil to dryer. Next shows only when a page's work is done.
class Level4_A final : public TrayScreen {
public:
    Level4_A(LevelScene& level, const Look& look);

    const Look& look;
    Heroine heroine;

    /// Points the hand at "heroine", "steamer" or "scrunchy", or at "none".
    void prompt(std::string_view label) const { at("hand1").gotoAndStop(label); }
    bool prompts(std::string_view label) const { return at("hand1").label() == label; }

    void showNext();
    void hideNext();
    bool nextShown() const { return at("btnNext").visible; }
    /// Pulses that tray item while the page has work left, and Next once Next shows or, given no item, the
    /// page has nothing left.
    void pointTo(std::string_view item) override;

private:
    std::unique_ptr<Station> makeStation(int page) override;
    void next() override;
    bool nextClicks() const override { return !tray.onLastPage(); }
    bool dropsOnFlyHome() const override { return true; }
    void shutEyes() override { heroine.setEyes("close"); }
    void openEyes() override { heroine.setEyes("open"); }
};

}  // namespace marivelle::level4
