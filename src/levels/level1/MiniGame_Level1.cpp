/*
 * Sets up the level 1 mixing game as data for the Workshop base, which is given the recipe, the
 * two colour choices and the string for the result. The class itself supplies only what depends on
 * the mixture, above all the lookup from two chosen colours to the cleanser's colour.
 */
#include "levels/level1/MiniGame_Level1.h"

namespace marivelle::level1 {
namespace {

// The order is the index into both sides of the cleansers table, so the rows, the columns and this
// list must change together.
constexpr std::array<std::string_view, 3> colours{"red", "purple", "orange"};

/// By the floral water's colour, and then by the oil's.
constexpr std::array<std::array<std::string_view, 3>, 3> cleansers{{
    {"red", "purple", "orange"},
    {"purple", "purple", "red"},
    {"orange", "red", "orange"},
}};

// Position matters: bottle 0 gives the table's row and bottle 1 its column. Glycerine has no panel
// or keys, so it brings no colour to the blend.
constexpr auto bottles = std::to_array<Ingredient>({
    {.tool = {.item = "floralWater",
              .symbol = "DfloralWater_Level1",
              .home = {106.9, 639.2},
              .away = Away::blank},
     .pour = "fBottle",
     .panel = "FloralWaterPannel_Level1",
     .keys = colours,
     .sparkle = {106.9, 639.2}},
    {.tool = {.item = "essentialOil",
              .symbol = "DessentialOil_Level1",
              .home = {248.8, 687.45},
              .away = Away::blank},
     .pour = "oBottle",
     .panel = "EssentialOilBottlePannel_Level1",
     .keys = colours,
     .sparkle = {248.8, 687.45}},
    {.tool = {.item = "glycerine", .symbol = "Dglycerine_Level1", .home = {380, 700}, .away = Away::blank},
     .pour = "gBottle"},
});

constexpr Recipe recipe{
    .screen = "MiniGame_Level1",
    .bottles = bottles,
    .chosenBottleKeepsPulse = true,
    .vessel = "jar",
    .vesselZone = "hitJar",
    .liquid = "jarLiquid",
    .stirFrame = 2,
    // Taken while it still slides in, it goes back to where it has got to.
    .spatula = {.item = "spatula",
                .symbol = "Dspatula_Level1",
                .home = {240, 740.15},
                .homeIsItem = true,
                .away = Away::blank},
    .scoop = {.item = "jar.spatula2",
              .symbol = "Dspatula_Level1",
              .home = {259.4, 348.4},
              .away = Away::hidden},
    .pot = "facialCleanserBottle",
    .potSymbol = "FacialCleanserBottle_Level1",
    .potPosition = {245.75, 548},
    .potZone = "facialCleanserBottle.hitCap",
    .capped = true,
    .endFrames = 15,
    .pourSound = "liquid_pour_in_bottle",
    .pourEndSound = "stop_liquid_pour_in_bottle",
};

}  // namespace

MiniGame_Level1::MiniGame_Level1(LevelScene& level, Look& look)
    : Workshop(level, recipe, {&look.floralColor, &look.essentialOilColor}, look.facialCleanserColor) {}

// Purple floral water (1) with orange oil (2) gives cleansers[1][2], "red"; the table is
// symmetric, so swapping the two colours gives the same.
std::string MiniGame_Level1::blend(int /*lead*/) const {
    return std::string(cleansers.at(choiceIndex(0)).at(choiceIndex(1)));
}

}  // namespace marivelle::level1
