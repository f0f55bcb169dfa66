/*
 * Checks what the game's data reads from storage and writes back. A second `start` on the same
 * storage plays the part of a restart, and `saved` opens the store anew, so it sees what was
 * really written and not what a GameData holds in memory. Both must mean the same store: version
 * 1.0.0 loses its last four characters, which leaves the name `Marivelle1`.
 */
#include "data/GameData.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/MemoryStorage.h"

namespace marivelle {
namespace {

class GameDataTest : public testing::Test {
protected:
    GameData start() { return {storage, "1.0.0"}; }
    Store::Values saved() { return Store(storage, "Marivelle1").values(); }

    MemoryStorage storage;
};

TEST(StoreName, DropsTheLastFourCharactersOfTheVersion) {
    EXPECT_EQ(storeName("1.4.2"), "Marivelle1");
    // The count is in characters, not in parts of the version: a two-digit ending leaves the dot
    // behind.
    EXPECT_EQ(storeName("1.4.12"), "Marivelle1.");
    // A version of fewer than four characters leaves nothing to add.
    EXPECT_EQ(storeName("1.4"), "Marivelle");
}

TEST_F(GameDataTest, AStoreWithoutCoinsIsNewAndTheFirstSaveWritesEveryDefault) {
    // A null coin count is treated like a missing one. The store then counts as new, and its
    // `l2Played` is dropped: the save below must turn it back to false.
    storage.save("Marivelle1", R"({"Number_Of_Total_Coins": null, "l2Played": true})");
    GameData data = start();
    // Starting alone writes nothing, so the two keys stand as they were stored.
    EXPECT_EQ(saved().size(), 2);
    data.updateSharedObject();

    // Players' stores hold these keys, so they are spelt out here rather than taken from the code. A new
    // hint needs no word here: every hint in the code is expected besides them.
    Store::Values defaults{{"Number_Of_Total_Coins", 0}, {"Number_Of_Total_Diamonds", 0},
                           {"ShowAutoPan", true},        {"showHandOnComic", true},
                           {"l1Played", false},          {"l2Played", false},
                           {"l3Played", false},          {"l4Played", false},
                           {"l5Played", false}};
    std::istringstream storedHints(
        "FaceWashHint_Level1 HandShowerHint_Level1 TowelHint_Level1 FacialCleanserHint_Level1 "
        "CottonBallHint_Level1 AcneRemovalHint_Level1 IceHint_Level1 EyebrowPluckerHint_Level1 "
        "EyePeelHint_Level1 "
        "ConcealerHint_Level1 PowderHint_Level1 EyebrowPencilHint_Level1 EyeshadowHint_Level1 "
        "MascaraHint_Level1 "
        "LipstickHint_Level1 LipGlossHint_Level1 "
        "HandShowerHint_Level2 DryTissueHint_Level2 SteamerHint_Level2 FacialCleanserHint_Level2 "
        "WetTissueHint_Level2 FacepackHint_Level2 FruitOnEyeHint_Level2 WetWipeHint_Level2 "
        "DryWipeHint_Level2 "
        "CottonBallHint_Level2 ApplyShampooHint_Level2 WashShampooHint_Level2 ApplyConditionerHint_Level2 "
        "WashConditionerHint_Level2 TowelHint_Level2 "
        "btnBelt_Hint_Level3 btnNailpaint_Hint_Level3 btnNailart_Hint_Level3 BtnDone_Hint_Level3 "
        "SpreadOilHint_Level4 SpreadOil2Hint_Level4 MassageHint_Level4 CombHint_Level4 "
        "ApplyShampooHint_Level4 "
        "WashShampooHint_Level4 ApplyConditionerHint_Level4 WashConditionerHint_Level4 SerumHint_Level4 "
        "DryerHint_Level4 "
        "nailCutterHint_Level5 nailFilerHint_Level5 cuticleOilHint_Level5 towelHint_Level5 cottonHint_Level5 "
        "nailPolishHint_Level5 nailArtHint_Level5");
    for (std::string key; storedHints >> key;) defaults.emplace(key, true);
    // A key that was renamed shows up twice, once as each spelling, and the store holds only one of them.
    for (const HintKey& hint : hintKeys) defaults.emplace(hint.key, true);
    // The maps are compared whole, so a key too many fails as surely as one that is missing.
    EXPECT_EQ(saved(), defaults);
}

TEST_F(GameDataTest, WhatWasSavedSurvivesARestartButTheDogDoesNot) {
    GameData data = start();
    data.Total_Coins = 120;
    data.Total_Diamonds = 40;
    data.showAutoPan = false;
    data.markPlayed(5);
    data.SELECTED_PET = "Pet_3";
    data.updateSharedObject();
    // Marked after the save, so the restart must not know of it.
    data.markPlayed(1);

    const GameData next = start();
    EXPECT_EQ(next.Total_Coins, 120);
    EXPECT_EQ(next.Total_Diamonds, 40);
    EXPECT_FALSE(next.showAutoPan);
    EXPECT_TRUE(next.showHandOnComic);
    EXPECT_TRUE(next.played(5));
    EXPECT_FALSE(next.played(1));
    EXPECT_EQ(next.SELECTED_PET, "Pet_1");
    EXPECT_EQ(saved().at("l5Played"), Store::Value(true));
}

TEST_F(GameDataTest, EachHintIsStoredOnItsOwn) {
    for (const HintKey& cleared : hintKeys) {
        // Emptying the storage makes the next start a new one, with every hint due again. The hint
        // cleared in this round is then the only one that may be missing after the restart.
        storage = {};
        GameData data = start();
        data.clearHint(cleared.hint);
        data.updateSharedObject();
        const GameData next = start();
        for (const auto& [hint, key] : hintKeys) ASSERT_EQ(next.hintDue(hint), key != cleared.key) << key;
    }
}

TEST_F(GameDataTest, ValuesOfAnotherTypeAreConvertedAndMissingOnesAreNothing) {
    // Numbers lose their fraction towards zero, so 0.5 gives 0 coins, yet it is true as a flag
    // because it is not zero. Text must be a number as a whole: ` 12.5` gives 12 and `12 coins`
    // gives 0. As a flag, any text but the empty one is true, even `0`. A number too large for an
    // int stops at 2147483647.
    const struct {
        std::string json;
        int number;
        bool flag;
    } cases[] = {
        {"7.9", 7, true},           {"-7.9", -7, true},        {"0.5", 0, true},   {"0", 0, false},
        {"true", 1, true},          {"false", 0, false},       {"null", 0, false}, {"\"\"", 0, false},
        {"\" 12.5\"", 12, true},    {"\"12 coins\"", 0, true}, {"\"0\"", 0, true}, {"[]", 0, true},
        {"1e30", 2147483647, true},
    };
    for (const auto& [json, number, flag] : cases) {
        // The coin count makes this a store already in use. Without it the defaults would replace
        // the values under test.
        storage.save("Marivelle1", R"({"Number_Of_Total_Coins": 1, "Number_Of_Total_Diamonds": )" + json +
                                       R"(, "l3Played": )" + json + "}");
        const GameData data = start();
        EXPECT_EQ(data.Total_Diamonds, number) << json;
        EXPECT_EQ(data.played(3), flag) << json;
        // In a used store a missing hint reads as false, while a new store starts with it due.
        EXPECT_FALSE(data.hintDue(Hint::towelHint_Level1));
    }
}

}  // namespace
}  // namespace marivelle
