#include "sound/Effects.h"

#include <array>

namespace marivelle {
namespace {

using enum SoundId;

struct Effect {
    SoundId id;
    std::string_view play;
    /// Empty for a sound that no name stops.
    std::string_view stop = {};
};

constexpr auto effects = std::to_array<Effect>({
    {SOUND_CLICK, "click"},
    {SOUND_OBJECT_SELECTED, "object_selected"},
    {SOUND_POPUP_APPEAR, "popup_appear"},
    {SOUND_SIDE_PANNEL_APPEAR, "side_pannel_appear"},
    {SOUND_SPARKLE_EFFECT_1, "sparkle_effect_1"},
    {SOUND_WRITING_SOUND, "writing_sound", "stop_writing_sound"},
    {SOUND_THINK_BUBBLE, "think_bubble"},
    {SOUND_DREAM_BUBBLE_APPEAR, "dream_bubble_appear"},
    {SOUND_ACTIVITY_COMPLETED, "activity_completed"},
    {SOUND_CLEAN_BY_TOWEL, "clean_by_towel"},
    {SOUND_CLOCK_TICK, "clock_tick", "stop_clock_tick"},
    {SOUND_ERROR, "error_sound"},
    {SOUND_NAIL_CUT, "nail_cut_sound"},
    {SOUND_OIL_DROP, "oil_drop"},
    {SOUND_OIL_DROP, "honey_drop"},
    {SOUND_BLENDING_SOUND, "blending_sound", "stop_blending_sound"},
    {SOUND_HAND_SHOWER, "hand_shower", "stop_hand_shower"},
    {SOUND_MASSAGE_CREAM, "massage_cream"},
    {SOUND_OPEN_GIFT, "open_gift"},
    {SOUND_SPRAY_INK, "spray_ink"},
    {SOUND_SPOON_MIX, "spoon_mix", "stop_spoon_mix"},
    {SOUND_LIQUID_POUR_IN_BOTTLE, "liquid_pour_in_bottle", "stop_liquid_pour_in_bottle"},
    {SOUND_HAIR_SPRAY, "hair_spray"},
    {SOUND_HAIR_DRYER, "hair_dryer", "stop_hair_dryer"},
    {SOUND_SPARKLE_EFFECT_2, "sparkle_effect_2"},
    {SOUND_COINS_ADDED, "coins_added"},
    {SOUND_LEVEL_COMPLETED, "level_completed"},
    {SOUND_BUBBLE_SOUND, "bubble_sound"},
    {SOUND_CHAR_APPEAR, "char_appear"},
    {SOUND_OK_BTN_APPEAR, "ok_btn_appear"},
    {SOUND_THREE_BTN_APPEAR, "three_btn_appear"},
    {SOUND_STEAM_LOW, "steam_low", "stop_steam_low"},
    {SOUND_STEAM_HIGH, "steam_high", "stop_steam_high"},
    {SOUND_SWISH, "swish_sound"},
    {SOUND_GIFT_BOX_APPEAR, "gift_box_appear"},
    {SOUND_PET_SELECT, "pet_select"},
    {SOUND_GIRL_LAUGH, "girl_laugh"},
    {SOUND_DOG_LAUGH, "dog_laugh"},
    {SOUND_EYEBROW_PLUCK, "eyebrowPluck"},
    {SOUND_PIMPLE, "pimple"},
    {SOUND_RUB, "rub", "stopRub"},
    {SOUND_SETTING, "setting"},
    {SOUND_PLACED, "placed"},
    {SOUND_LEVELUPBTNS, "levelupBtns"},
    {SOUND_APPEAR1, "appear1"},
    {SOUND_APPEAR2, "appear2"},
    {SOUND_APPEAR3, "appear3"},
    {SOUND_COIN_COLLECTION, "coinCollection"},
    {SOUND_DOOR_OPEN, "doorOpen"},
    {SOUND_LEVELUP_APPEAR, "levelUpAppear"},
    {SOUND_END_SPARKLE, "endSparkle", "stopEndSparkle"},
    {SOUND_FLAP, "flap"},
    {SOUND_EXP1, "exp1", "stopExp1"},
    {SOUND_EXP2, "exp2", "stopExp2"},
    {SOUND_EXP3, "exp3", "stopExp3"},
    {SOUND_EXP4, "exp4", "stopExp4"},
    {SOUND_EXP5, "exp5", "stopExp5"},
    {SOUND_EXP6, "exp6", "stopExp6"},
    {SOUND_EXP7, "exp7", "stopExp7"},
    {SOUND_EXP8, "exp8", "stopExp8"},
    {SOUND_EXP9, "exp9", "stopExp9"},
    {SOUND_COIN_TRAVEL, "coinTravel", "stopCoinTravel"},
    {SOUND_COIN_TRAVEL_END, "coinTravelEnd"},
    {SOUND_GUITAR, "guitar", "stopGuitar"},
    {SOUND_POPUP, "popup"},
});

}  // namespace

void playEffect(SoundController& sounds, std::string_view name) {
    if (name.empty()) return;
    for (const Effect& effect : effects) {
        if (name == effect.play) return sounds.playSound(effect.id);
        if (name == effect.stop) return sounds.stopSound(effect.id);
    }
}

}  // namespace marivelle
