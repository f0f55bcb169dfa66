#pragma once

#include <optional>

#include "levels/common/DimmedPopup.h"
#include "levels/level5/NailCare.h"
#include "levels/level5/RoyalScreen.h"
#include "levels/level5/Soak.h"

namespace marivelle::level5 {

/// The nail salon: her left hand, and then her right if the child wants to.
class Level5_B final : public RoyalScreen {
public:
    Level5_B(LevelScene& level, HandLook& look);

private:
    bool locked() const override { return soaking_ || care_->busy() || RoyalScreen::locked(); }
    void tapped(const std::string& name) override;
    void choose(const std::string& key) override;
    void reset(const Category& category) override;
    void finish() override;
    Sparkles sparklesFor(std::string_view button) const override;

    void setScreen(Side side);
    void celebrate(std::string_view button);
    void press(Clip& pressed);
    void startSoak();
    void endSoak();
    void askAboutOtherHand();
    void answer(bool wannaDesign);

    HandLook& look_;
    std::optional<SalonHand> salonHand_;
    std::optional<NailCare> care_;
    bool soaking_ = false;  ///< From the tray's leaving to its return.
    Owned<Soak> soak_;
    Owned<DimmedPopup> question_;
    Task trayLeaving_;
};

}  // namespace marivelle::level5
