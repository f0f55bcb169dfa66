#pragma once

#include <string>
#include <vector>

#include "levels/common/Recipe.h"
#include "levels/common/SidePanel.h"
#include "levels/common/StepScreen.h"

namespace marivelle {

/// A mini game in which a potion is made: pour every bottle into the vessel, stir, and carry three scoops to
/// the pot. The art times each pour, the mixing and each scoop, and reports by cues.
class Workshop : public StepScreen {
protected:
    /// `choices` are the look values of the bottles that have a panel, and `product` takes the outcome.
    Workshop(LevelScene& level, const Recipe& recipe, std::vector<std::string*> choices,
             std::string& product);

    /// The vessel's label for the chosen liquids once the spatula is in. `lead` is the chosen bottle that was
    /// poured first.
    virtual std::string mixture(int lead) const = 0;
    /// What they make.
    virtual std::string blend(int lead) const = 0;
    /// Gives a poured bottle the look in which it stands on the table again.
    virtual void showSpent(int bottle) = 0;
    /// The bottle that pulses once this one has flown home.
    virtual int bottleAfterMiss(int missed) const = 0;

    Clip& bottleClip(int bottle) const { return at(recipe_.bottles[bottle].tool.item); }
    /// The item key of what a bottle holds.
    std::string contents(int bottle) const;
    /// Where that key stands on the bottle's panel, from 0; the panel's length if nothing is chosen.
    std::size_t choiceIndex(int bottle) const;
    /// The number of bottles if all are poured.
    int firstUnpoured() const;

private:
    enum class Phase { bottles, pouring, spatula, stirring, waiting, capped, scooping };

    void onPress(const PointerEvent& event);
    void onRelease(Point pointer);
    void leave();
    void pulseOn(Clip& target);
    void prompt(std::string_view label) { at("hand1").gotoAndStop(label); }
    Clip& inVessel(std::string_view name) const { return at(recipe_.vessel).at(name); }
    void take(const Tool& tool, std::string_view look, std::string_view promptLabel);
    void flyHome(Action landed);

    void pressBottle(int bottle);
    void choose(std::string_view tile);
    void releaseBottle(int bottle, bool overVessel);
    void fillVessel();
    void poured();
    void clearTable();

    void releaseSpatula(bool overVessel);
    void stir();
    void mixed();

    void uncap();
    void offerScoop();
    void releaseScoop();
    void scooped();

    const Recipe& recipe_;
    std::vector<std::string*> choices_;
    std::string& product_;
    std::string productOnEntry_;

    Phase phase_ = Phase::bottles;
    Owned<SidePanel> panel_;
    int panelBottle_ = 0;    ///< Whose panel it is.
    int pouringBottle_ = 0;  ///< The bottle last dropped into the vessel.
    std::vector<bool> poured_;
    std::optional<int> lead_;  ///< The bottle that gave the vessel its colour.
    ClipPtr pot_;
    int scoops_ = 0;
};

}  // namespace marivelle
