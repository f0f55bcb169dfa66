/*
 * Names the hints and ties each to the key under which its state is stored. storedKey maps one
 * hint to its key, and hintKeys runs through the enum at compile time to build the full table from
 * it. The length of that table sizes the flags in GameData, and its entries drive their loading
 * and saving, so a new hint needs just an enumerator and a case in the switch.
 */
#pragma once

#include <array>
#include <string_view>

namespace marivelle {

/// The tools that show a hint until they have first taken effect.
enum class Hint {
    // Values must start at 0 and run on without gaps, since they index the flags in GameData and
    // hintKeys counts up from 0. Their order may change freely: stores know the hints by key, not
    // by number.
    faceWashHint_Level1,
    handShowerHint_Level1,
    towelHint_Level1,
    facialCleanserHint_Level1,
    cottonBallHint_Level1,
    acneRemovalHint_Level1,
    iceHint_Level1,
    eyebrowPluckerHint_Level1,
    eyePeelHint_Level1,
    concealerHint_Level1,
    powderHint_Level1,
    eyebrowPencilHint_Level1,
    eyeshadowHint_Level1,
    mascaraHint_Level1,
    lipstickHint_Level1,
    lipGlossHint_Level1,

    // A tool that returns in another level has a separate hint there. Clearing towelHint_Level1
    // leaves towelHint_Level2 and towelHint_Level5 due.
    handShowerHint_Level2,
    dryTissueHint_Level2,
    steamerHint_Level2,
    facialCleanserHint_Level2,
    wetTissueHint_Level2,
    facepackHint_Level2,
    fruitOnEyeHint_Level2,
    wetWipeHint_Level2,
    dryWipeHint_Level2,
    cottonBallHint_Level2,
    applyShampooHint_Level2,
    washShampooHint_Level2,
    applyConditionerHint_Level2,
    washConditionerHint_Level2,
    towelHint_Level2,

    btnBelt_Hint_Level3,
    btnNailpaint_Hint_Level3,
    btnNailart_Hint_Level3,
    BtnDone_Hint_Level3,

    spreadOilHint_Level4,
    spreadOil2Hint_Level4,
    massageHint_Level4,
    combHint_Level4,
    applyShampooHint_Level4,
    washShampooHint_Level4,
    applyConditionerHint_Level4,
    washConditionerHint_Level4,
    serumHint_Level4,
    dryerHint_Level4,

    nailCutterHint_Level5,
    nailFilerHint_Level5,
    cuticleOilHint_Level5,
    towelHint_Level5,
    cottonHint_Level5,
    nailPolishHint_Level5,
    nailArtHint_Level5,
};

/// Where a hint is stored. Players' stores hold these spellings, uneven as they are, so a key is never
/// renamed. A hint without a key stops the build, since the switch then misses a case.
constexpr std::string_view storedKey(Hint hint) {
    // Leave out a default label: it would silence the compiler's check for a missing case.
    switch (hint) {
        // In levels 1, 2 and 4 the key starts with a capital where the enumerator has a small
        // letter.
        case Hint::faceWashHint_Level1:
            return "FaceWashHint_Level1";
        case Hint::handShowerHint_Level1:
            return "HandShowerHint_Level1";
        case Hint::towelHint_Level1:
            return "TowelHint_Level1";
        case Hint::facialCleanserHint_Level1:
            return "FacialCleanserHint_Level1";
        case Hint::cottonBallHint_Level1:
            return "CottonBallHint_Level1";
        case Hint::acneRemovalHint_Level1:
            return "AcneRemovalHint_Level1";
        case Hint::iceHint_Level1:
            return "IceHint_Level1";
        case Hint::eyebrowPluckerHint_Level1:
            return "EyebrowPluckerHint_Level1";
        case Hint::eyePeelHint_Level1:
            return "EyePeelHint_Level1";
        case Hint::concealerHint_Level1:
            return "ConcealerHint_Level1";
        case Hint::powderHint_Level1:
            return "PowderHint_Level1";
        case Hint::eyebrowPencilHint_Level1:
            return "EyebrowPencilHint_Level1";
        case Hint::eyeshadowHint_Level1:
            return "EyeshadowHint_Level1";
        case Hint::mascaraHint_Level1:
            return "MascaraHint_Level1";
        case Hint::lipstickHint_Level1:
            return "LipstickHint_Level1";
        case Hint::lipGlossHint_Level1:
            return "LipGlossHint_Level1";

        case Hint::handShowerHint_Level2:
            return "HandShowerHint_Level2";
        case Hint::dryTissueHint_Level2:
            return "DryTissueHint_Level2";
        case Hint::steamerHint_Level2:
            return "SteamerHint_Level2";
        case Hint::facialCleanserHint_Level2:
            return "FacialCleanserHint_Level2";
        case Hint::wetTissueHint_Level2:
            return "WetTissueHint_Level2";
        case Hint::facepackHint_Level2:
            return "FacepackHint_Level2";
        case Hint::fruitOnEyeHint_Level2:
            return "FruitOnEyeHint_Level2";
        case Hint::wetWipeHint_Level2:
            return "WetWipeHint_Level2";
        case Hint::dryWipeHint_Level2:
            return "DryWipeHint_Level2";
        case Hint::cottonBallHint_Level2:
            return "CottonBallHint_Level2";
        case Hint::applyShampooHint_Level2:
            return "ApplyShampooHint_Level2";
        case Hint::washShampooHint_Level2:
            return "WashShampooHint_Level2";
        case Hint::applyConditionerHint_Level2:
            return "ApplyConditionerHint_Level2";
        case Hint::washConditionerHint_Level2:
            return "WashConditionerHint_Level2";
        case Hint::towelHint_Level2:
            return "TowelHint_Level2";

        // Level 3 keys match their enumerators exactly, with the extra underscore and the mixed
        // first letters.
        case Hint::btnBelt_Hint_Level3:
            return "btnBelt_Hint_Level3";
        case Hint::btnNailpaint_Hint_Level3:
            return "btnNailpaint_Hint_Level3";
        case Hint::btnNailart_Hint_Level3:
            return "btnNailart_Hint_Level3";
        case Hint::BtnDone_Hint_Level3:
            return "BtnDone_Hint_Level3";

        case Hint::spreadOilHint_Level4:
            return "SpreadOilHint_Level4";
        case Hint::spreadOil2Hint_Level4:
            return "SpreadOil2Hint_Level4";
        case Hint::massageHint_Level4:
            return "MassageHint_Level4";
        case Hint::combHint_Level4:
            return "CombHint_Level4";
        case Hint::applyShampooHint_Level4:
            return "ApplyShampooHint_Level4";
        case Hint::washShampooHint_Level4:
            return "WashShampooHint_Level4";
        case Hint::applyConditionerHint_Level4:
            return "ApplyConditionerHint_Level4";
        case Hint::washConditionerHint_Level4:
            return "WashConditionerHint_Level4";
        case Hint::serumHint_Level4:
            return "SerumHint_Level4";
        case Hint::dryerHint_Level4:
            return "DryerHint_Level4";

        // Level 5 keys keep the small first letter, unlike those of level 4. A key typed in the
        // other style would still compile, but it would miss the value already in a player's
        // store.
        case Hint::nailCutterHint_Level5:
            return "nailCutterHint_Level5";
        case Hint::nailFilerHint_Level5:
            return "nailFilerHint_Level5";
        case Hint::cuticleOilHint_Level5:
            return "cuticleOilHint_Level5";
        case Hint::towelHint_Level5:
            return "towelHint_Level5";
        case Hint::cottonHint_Level5:
            return "cottonHint_Level5";
        case Hint::nailPolishHint_Level5:
            return "nailPolishHint_Level5";
        case Hint::nailArtHint_Level5:
            return "nailArtHint_Level5";
    }
    // Reached only by a number that is no enumerator. hintKeys relies on this empty key to find
    // the end of the enum.
    return {};
}

// The key views a string literal, so it stays valid for the whole run.
struct HintKey {
    Hint hint;
    std::string_view key;
};

/// Every hint with its key, in the order of `Hint`.
inline constexpr auto hintKeys = [] {
    // Has to be a compile-time constant, because it is the array's length.
    constexpr std::size_t count = [] {
        // Tries 0, 1, 2 and so on until a number has no key. The last enumerator,
        // nailArtHint_Level5, is 51, so the loop stops at 52. The cast past the end is well
        // defined, as a scoped enum is an int underneath. An empty key in the middle of the enum
        // would end the count early and drop all the hints after it.
        std::size_t hints = 0;
        while (!storedKey(static_cast<Hint>(hints)).empty()) ++hints;
        return hints;
    }();
    std::array<HintKey, count> keys{};
    for (std::size_t index = 0; index < count; ++index) {
        const auto hint = static_cast<Hint>(index);
        // The position equals the hint's value: entry 2 holds towelHint_Level1 with
        // "TowelHint_Level1". An index out of range would fail the build, since this runs at
        // compile time.
        keys.at(index) = {hint, storedKey(hint)};
    }
    return keys;
}();

}  // namespace marivelle
