#pragma once

#include <array>

#include "levels/common/Coat.h"
#include "levels/common/TrayScreen.h"
#include "levels/common/ZoneSweep.h"
#include "levels/level2/Head.h"

namespace marivelle::level2 {

/// Level 2's step screen: seven pages of tools that get the ink off her face and out of her hair.
class Level2_A final : public TrayScreen {
public:
    Level2_A(LevelScene& level, Look& look);

    Look& look;
    Head head;
    Coat facePack;  ///< Spread on one page and wiped off on the next.
    /// The conditioner's blobs still to rinse, whether or not they show. It outlives the page, so that a
    /// rinse left half done goes on from there when the child comes back to it.
    ZoneSweep unrinsedConditioner;

    /// Picks up one of the three showers, with the moves counted anew.
    void takeShower(const Tool& shower, bool withHint);
    /// One move of a shower over her hair. True on those that leave a drop there.
    bool drench();

private:
    std::unique_ptr<Station> makeStation(int page) override;
    void next() override;
    void prev() override;
    bool pulsesOnArrival(bool forward) const override;
    bool handsPulseOverOnTurn(bool /*forward*/) const override { return true; }
    void shutEyes() override { head.closeEyes(); }
    void openEyes() override { head.openEyes(); }
    void prepareFor(int page);

    MoveCounter showerMoves_;
};

inline constexpr std::array faceHint{HintPicture{"FaceHint_Level2", {235, 445}}};
inline constexpr std::array hairHint{HintPicture{"HairHint_Level2", {239.85, 390.8}}};

/// A page of level 2's tray.
class SpaStation : public Station {
protected:
    explicit SpaStation(Level2_A& owner)
        : screen(owner), look(owner.look), head(owner.head), hand(owner.hand) {}

    Clip& faceHit() const { return screen.at("faceHit"); }

    Level2_A& screen;
    Look& look;
    Head& head;
    Hand& hand;
};

}  // namespace marivelle::level2
