#pragma once

#include <array>
#include <string_view>

#include "sound/SoundId.h"

namespace marivelle {

/// What an id sounds like: its recording, the factor on the master volume, and whether it loops.
template <typename Id>
struct Recording {
    Id id;
    std::string_view name;
    double factor;
    bool loops = false;
};

inline constexpr bool looping = true;

inline constexpr auto musicRecordings = [] {
    using enum MusicId;
    return std::to_array<Recording<MusicId>>({
        {MUSIC_WELCOME, "WelcomeMusic", 0.4, looping},
        {MUSIC_SELECTION, "SelectionScreenMusic", 0.5, looping},
        {MUSIC_LEVEL1, "IngameMusic_Level1", 0.5, looping},
        {MUSIC_LEVEL2, "IngameMusic_Level2", 0.5, looping},
        {MUSIC_LEVEL3, "IngameMusic_Level3", 0.5, looping},
    });
}();

inline constexpr auto soundRecordings = [] {
    using enum SoundId;
    return std::to_array<Recording<SoundId>>({
        {SOUND_PRELOADER, "PreloaderSound", 0.5},
        {SOUND_CLICK, "ClickSound_Level3", 1},
        {SOUND_OBJECT_SELECTED, "ObjectSelected_Level3", 2},
        {SOUND_POPUP_APPEAR, "PopupAppear_Level3", 2},
        {SOUND_SIDE_PANNEL_APPEAR, "SidePannelAppear_Level3", 1},
        {SOUND_SPARKLE_EFFECT_1, "SparkleEffect1_Level3", 0.6},
        {SOUND_WRITING_SOUND, "WritingSound_Level3", 1, looping},
        {SOUND_THINK_BUBBLE, "ThinkBubble_Level3", 2},
        {SOUND_DREAM_BUBBLE_APPEAR, "DreamBubbleAppear_Level3", 2},
        {SOUND_ACTIVITY_COMPLETED, "ActivityCompleted_Level5", 2},
        {SOUND_CLEAN_BY_TOWEL, "CleanByTowel_Level5", 3},
        {SOUND_CLOCK_TICK, "ClockTick_Level5", 2, looping},
        {SOUND_ERROR, "ErrorSound_Level5", 2},
        {SOUND_NAIL_CUT, "NailCut_Level5", 3},
        {SOUND_OIL_DROP, "OilDrop_Level5", 2},
        {SOUND_BLENDING_SOUND, "BlendingSound_Level2", 2.5, looping},
        {SOUND_HAND_SHOWER, "HandShower_Level2", 2.5, looping},
        {SOUND_MASSAGE_CREAM, "MassageCream_Level2", 3},
        {SOUND_OPEN_GIFT, "OpenGift_Level2", 2},
        {SOUND_SPRAY_INK, "SprayInk_Level2", 2.5},
        {SOUND_SPOON_MIX, "SpoonMix_Level2", 2.5, looping},
        {SOUND_LIQUID_POUR_IN_BOTTLE, "LiquidPourInBottle_Level2", 2},
        {SOUND_HAIR_SPRAY, "HairSpray_Level2", 2.5},
        {SOUND_HAIR_DRYER, "HairDryer_Level2", 2.5, looping},
        {SOUND_SPARKLE_EFFECT_2, "SparkleEffect2_Level3", 2},
        {SOUND_COINS_ADDED, "CoinsAdded", 2},
        {SOUND_LEVEL_COMPLETED, "LevelCompleted", 2},
        {SOUND_BUBBLE_SOUND, "BubbleSound_Level2", 2},
        {SOUND_CHAR_APPEAR, "CharAppear_Level2", 2},
        {SOUND_OK_BTN_APPEAR, "OKBtnAppear_Level2", 2},
        {SOUND_THREE_BTN_APPEAR, "ThreeBtnAppear_Level2", 2},
        {SOUND_STEAM_LOW, "Steam_Level2", 2, looping},
        {SOUND_STEAM_HIGH, "Steam_Level2", 2, looping},
        {SOUND_SWISH, "Swish_Level2", 2},
        {SOUND_GIFT_BOX_APPEAR, "GiftBoxAppear_Level2", 2},
        {SOUND_PET_SELECT, "PetSelect_Level3", 2},
        {SOUND_GIRL_LAUGH, "GirlLaugh_Level3", 2},
        {SOUND_DOG_LAUGH, "DogLaugh_Level3", 2},
        {SOUND_EYEBROW_PLUCK, "EyebrowPluckSound_Level1", 3},
        {SOUND_PIMPLE, "PimpleSound_Level1", 4},
        {SOUND_RUB, "RubSound_Level1", 4},
        {SOUND_SETTING, "SettingSound_Welcome", 1},
        {SOUND_PLACED, "PlacedSound_Level1", 1.5},
        {SOUND_LEVELUPBTNS, "LevelupBtnSound", 1},
        {SOUND_APPEAR1, "Appear1Sound", 0.2},
        {SOUND_APPEAR2, "Appear2Sound", 1},
        {SOUND_APPEAR3, "Appear3Sound", 1},
        {SOUND_COIN_COLLECTION, "CoinCollectionSound", 1},
        {SOUND_DOOR_OPEN, "DoorOpenSound_Selection", 1},
        {SOUND_LEVELUP_APPEAR, "LevelupAppearSound", 1},
        {SOUND_END_SPARKLE, "EndScreenSparkleSound", 1, looping},
        {SOUND_FLAP, "FlapSound", 0.5},
        {SOUND_EXP1, "Exp1Sound", 1},
        {SOUND_EXP2, "Exp2Sound", 1},
        {SOUND_EXP3, "Exp3Sound", 1},
        {SOUND_EXP4, "Exp4Sound", 1},
        {SOUND_EXP5, "Exp5Sound", 1},
        {SOUND_EXP6, "Exp6Sound", 1},
        {SOUND_EXP7, "Exp7Sound", 1},
        {SOUND_EXP8, "Exp8Sound", 1},
        {SOUND_EXP9, "Exp9Sound", 1},
        {SOUND_COIN_TRAVEL, "CoinTravelSound", 0.5},
        {SOUND_COIN_TRAVEL_END, "CoinTravelEndSound", 2},
        {SOUND_GUITAR, "GuitarSound", 1},
        {SOUND_POPUP, "PopupAppearSound", 1},
    });
}();

}  // namespace marivelle
