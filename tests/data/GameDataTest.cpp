#include "data/GameData.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(storeName("1.4.12"), "Marivelle1.");
    EXPECT_EQ(storeName("1.4"), "Marivelle");
}

TEST_F(GameDataTest, AStoreWithoutCoinsIsNewAndTheFirstSaveWritesAll61Defaults) {
    storage.save("Marivelle1", R"({"Number_Of_Total_Coins": null, "l2Played": true})");
    GameData data = start();
    EXPECT_EQ(saved().size(), 2);
    data.updateSharedObject();

    std::map<Store::Value, int> counts;
    for (const auto& [key, value] : saved()) ++counts[value];
    EXPECT_EQ(counts, (std::map<Store::Value, int>{{0, 2}, {false, 5}, {true, 54}}));
}

TEST_F(GameDataTest, WhatWasSavedSurvivesARestartButTheDogDoesNot) {
    GameData data = start();
    data.Total_Coins = 120;
    data.Total_Diamonds = 40;
    data.showAutoPan = false;
    data.markPlayed(5);
    data.SELECTED_PET = "Pet_3";
    data.updateSharedObject();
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
        storage = {};
        GameData data = start();
        data.clearHint(cleared.hint);
        data.updateSharedObject();
        const GameData next = start();
        for (const auto& [hint, key] : hintKeys) ASSERT_EQ(next.hintDue(hint), key != cleared.key) << key;
    }
}

TEST_F(GameDataTest, ValuesOfAnotherTypeAreConvertedAndMissingOnesAreNothing) {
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
        storage.save("Marivelle1", R"({"Number_Of_Total_Coins": 1, "Number_Of_Total_Diamonds": )" + json +
                                       R"(, "l3Played": )" + json + "}");
        const GameData data = start();
        EXPECT_EQ(data.Total_Diamonds, number) << json;
        EXPECT_EQ(data.played(3), flag) << json;
        EXPECT_FALSE(data.hintDue(Hint::towelHint_Level1));
    }
}

}  // namespace
}  // namespace marivelle
