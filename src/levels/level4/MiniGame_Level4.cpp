/*
 * Supplies the oil-mixing game with its data and with the few rules that are its own, while the
 * base class Workshop runs the play. The tables describe two bottles, a bowl, a spatula and a pot.
 * The overrides name the mixture, choose the finished oil and show a used bottle. Both the name
 * and the oil depend on which bottle was poured first, passed in as lead.
 */
#include "levels/level4/MiniGame_Level4.h"

#include <array>

namespace marivelle::level4 {
namespace {

// These values are also positions in the bottles table and in the list of choices given to
// Workshop, so all three must keep the same order.
enum Bottle { carrier, essential };

using Keys = std::array<std::string_view, 3>;
constexpr Keys carrierOils{"carrierOil1", "carrierOil2", "carrierOil3"};
constexpr Keys essentialOils{"essentialOil1", "essentialOil2", "essentialOil3"};

/// By the carrier oil, and then by the essential oil.
constexpr std::array<Keys, 3> carrierFirst{{
    {"oil1", "oil2", "oil3"},
    {"oil1", "oil2", "oil2"},
    {"oil3", "oil1", "oil3"},
}};
/// An essential oil that goes in first decides alone.
constexpr Keys essentialFirst{"oil1", "oil2", "oil3"};

constexpr auto bottles = std::to_array<Ingredient>({
    {.tool =
         {.item = "carrierOil", .symbol = "DcarrierOil_Level4", .home = {83.1, 651.25}, .away = Away::blank},
     .pour = "cOil",
     .panel = "CarrierOilPannel_Level4",
     .keys = carrierOils,
     .sparkle = {80, 670}},
    {.tool = {.item = "essentialOil",
              .symbol = "DessentialOil_Level4",
              .home = {341.65, 694.3},
              .away = Away::blank},
     .pour = "eOil",
     .panel = "EssentialOilPannel_Level4",
     .keys = essentialOils,
     .sparkle = {340, 690}},
});

constexpr Recipe recipe{
    .screen = "MiniGame_Level4",
    .bottles = bottles,
    .vessel = "bowl",
    .vesselZone = "hitBowl",
    .liquid = "bowlLiquid",
    .spatula = {.item = "spatula",
                .symbol = "Dspatula_Level4",
                .home = {249.95, 728.35},
                .away = Away::blank},
    .scoop = {.item = "bowl.spatula2",
              .symbol = "Dspatula_Level4",
              .home = {298.7, 368.5},
              .away = Away::hidden},
    .missedScoopKeepsPrompt = true,
    .pot = "oilBottle",
    .potSymbol = "OilBottle_Level4",
    .potPosition = {237.7, 697.1},
    .potZone = "hitBottle",
    .endFrames = 20,
    .choiceSound = "object_selected",
    .pourSound = "oil_drop",
    .scoopSound = "liquid_pour",
};

}  // namespace

// Workshop is handed the fields of the look themselves, in the order carrier, essential, and then
// the one for the finished oil.
MiniGame_Level4::MiniGame_Level4(LevelScene& level, Look& look)
    : Workshop(level, recipe, {&look.currentCarrierOil, &look.currentEssentialOil}, look.currentOil) {}

// An essential oil that went in first leaves the carrier oil out of the name.
std::string MiniGame_Level4::mixture(int lead) const {
    return lead == essential ? contents(essential) + "Output" : contents(carrier) + "+" + contents(essential);
}

std::string MiniGame_Level4::blend(int lead) const {
    // With the carrier first, choices 2 and 1 (counted from 0) read row 2, column 1, which is
    // "oil1". With the essential oil first, choice 1 alone gives "oil2". The at() calls throw if
    // an index is not 0 to 2.
    const Keys& oils = lead == essential ? essentialFirst : carrierFirst.at(choiceIndex(carrier));
    return std::string(oils.at(choiceIndex(essential)));
}

void MiniGame_Level4::showSpent(int bottle) {
    bottleClip(bottle).gotoAndStop(contents(bottle));
    // Only the carrier bottle has this inner clip to step on, and it is moved after the outer clip
    // has gone to the frame for its contents.
    if (bottle == carrier) bottleClip(bottle).at("Contents.bottle").nextFrame();
}

}  // namespace marivelle::level4
