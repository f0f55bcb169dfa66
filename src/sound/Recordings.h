#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "sound/MusicId.h"

namespace marivelle {

/// What a music sounds like: its recording, the factor on the master volume, and whether it loops.
struct Music {
    MusicId id;
    std::string_view name;
    double factor;
    bool loops = false;
};

inline constexpr bool once = false;
inline constexpr bool looping = true;

inline constexpr auto musicRecordings = [] {
    using enum MusicId;
    return std::to_array<Music>({
        {MUSIC_WELCOME, "WelcomeMusic", 0.4, looping},
        {MUSIC_SELECTION, "SelectionScreenMusic", 0.5, looping},
        {MUSIC_LEVEL1, "IngameMusic_Level1", 0.5, looping},
        {MUSIC_LEVEL2, "IngameMusic_Level2", 0.5, looping},
        {MUSIC_LEVEL3, "IngameMusic_Level3", 0.5, looping},
    });
}();

/// A sound effect: its recording and factor as for a music, and the names that a scene sends to play it and,
/// if anything does, to stop it. A recording may serve more than one sound; each sound has a channel of its
/// own.
struct Sound {
    std::string_view name;
    double factor;
    std::string_view play;
    std::string_view stop = {};
    bool loops = false;
    /// A second name for the same sound, which shares its channel.
    std::string_view alsoPlay = {};
};

/// Every sound effect. A new sound takes a row here and a recipe headed by its recording's name.
inline constexpr auto soundRecordings = std::to_array<Sound>({
    {"PreloaderSound", 0.5, "preloader"},
    {"ClickSound_Level3", 1, "click"},
    {"ObjectSelected_Level3", 2, "object_selected"},
    {"PopupAppear_Level3", 2, "popup_appear"},
    {"SidePannelAppear_Level3", 1, "side_pannel_appear"},
    {"SparkleEffect1_Level3", 0.6, "sparkle_effect_1"},
    {"WritingSound_Level3", 1, "writing_sound", "stop_writing_sound", looping},
    {"ThinkBubble_Level3", 2, "think_bubble"},
    {"DreamBubbleAppear_Level3", 2, "dream_bubble_appear"},
    {"ActivityCompleted_Level5", 2, "activity_completed"},
    {"CleanByTowel_Level5", 3, "clean_by_towel"},
    {"ClockTick_Level5", 2, "clock_tick", "stop_clock_tick", looping},
    {"ErrorSound_Level5", 2, "error_sound"},
    {"NailCut_Level5", 3, "nail_cut_sound"},
    {"OilDrop_Level5", 2, "oil_drop", {}, once, "honey_drop"},
    {"BlendingSound_Level2", 2.5, "blending_sound", "stop_blending_sound", looping},
    {"HandShower_Level2", 2.5, "hand_shower", "stop_hand_shower", looping},
    {"MassageCream_Level2", 3, "massage_cream"},
    {"OpenGift_Level2", 2, "open_gift"},
    {"SprayInk_Level2", 2.5, "spray_ink"},
    {"SpoonMix_Level2", 2.5, "spoon_mix", "stop_spoon_mix", looping},
    {"LiquidPourInBottle_Level2", 2, "liquid_pour_in_bottle", "stop_liquid_pour_in_bottle"},
    {"HairSpray_Level2", 2.5, "hair_spray"},
    {"HairDryer_Level2", 2.5, "hair_dryer", "stop_hair_dryer", looping},
    {"SparkleEffect2_Level3", 2, "sparkle_effect_2"},
    {"CoinsAdded", 2, "coins_added"},
    {"LevelCompleted", 2, "level_completed"},
    {"BubbleSound_Level2", 2, "bubble_sound"},
    {"CharAppear_Level2", 2, "char_appear"},
    {"OKBtnAppear_Level2", 2, "ok_btn_appear"},
    {"ThreeBtnAppear_Level2", 2, "three_btn_appear"},
    {"Steam_Level2", 2, "steam_low", "stop_steam_low", looping},
    {"Steam_Level2", 2, "steam_high", "stop_steam_high", looping},
    {"Swish_Level2", 2, "swish_sound"},
    {"GiftBoxAppear_Level2", 2, "gift_box_appear"},
    {"PetSelect_Level3", 2, "pet_select"},
    {"GirlLaugh_Level3", 2, "girl_laugh"},
    {"DogLaugh_Level3", 2, "dog_laugh"},
    {"EyebrowPluckSound_Level1", 3, "eyebrowPluck"},
    {"PimpleSound_Level1", 4, "pimple"},
    {"RubSound_Level1", 4, "rub", "stopRub"},
    {"SettingSound_Welcome", 1, "setting"},
    {"PlacedSound_Level1", 1.5, "placed"},
    {"LevelupBtnSound", 1, "levelupBtns"},
    {"Appear1Sound", 0.2, "appear1"},
    {"Appear2Sound", 1, "appear2"},
    {"Appear3Sound", 1, "appear3"},
    {"CoinCollectionSound", 1, "coinCollection"},
    {"DoorOpenSound_Selection", 1, "doorOpen"},
    {"LevelupAppearSound", 1, "levelUpAppear"},
    {"EndScreenSparkleSound", 1, "endSparkle", "stopEndSparkle", looping},
    {"FlapSound", 0.5, "flap"},
    {"Exp1Sound", 1, "exp1", "stopExp1"},
    {"Exp2Sound", 1, "exp2", "stopExp2"},
    {"Exp3Sound", 1, "exp3", "stopExp3"},
    {"Exp4Sound", 1, "exp4", "stopExp4"},
    {"Exp5Sound", 1, "exp5", "stopExp5"},
    {"Exp6Sound", 1, "exp6", "stopExp6"},
    {"Exp7Sound", 1, "exp7", "stopExp7"},
    {"Exp8Sound", 1, "exp8", "stopExp8"},
    {"Exp9Sound", 1, "exp9", "stopExp9"},
    {"CoinTravelSound", 0.5, "coinTravel", "stopCoinTravel"},
    {"CoinTravelEndSound", 2, "coinTravelEnd"},
    {"GuitarSound", 1, "guitar", "stopGuitar"},
    {"PopupAppearSound", 1, "popup"},
});

/// A name that two sounds answered to would play only the first of them.
static_assert([] {
    std::vector<std::string_view> names;
    for (const Sound& sound : soundRecordings) {
        for (const std::string_view name : {sound.play, sound.stop, sound.alsoPlay}) {
            if (!name.empty()) names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) == names.end();
}());

}  // namespace marivelle
