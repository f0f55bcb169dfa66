#pragma once

#include <array>
#include <string_view>

namespace marivelle {

/// The tools that show a hint until they have first taken effect.
enum class Hint {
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

struct HintKey {
    Hint hint;
    std::string_view key;
};

/// Where each hint is stored. Players' stores hold these spellings, uneven as they are.
inline constexpr auto hintKeys = std::to_array<HintKey>({
    {Hint::faceWashHint_Level1, "FaceWashHint_Level1"},
    {Hint::handShowerHint_Level1, "HandShowerHint_Level1"},
    {Hint::towelHint_Level1, "TowelHint_Level1"},
    {Hint::facialCleanserHint_Level1, "FacialCleanserHint_Level1"},
    {Hint::cottonBallHint_Level1, "CottonBallHint_Level1"},
    {Hint::acneRemovalHint_Level1, "AcneRemovalHint_Level1"},
    {Hint::iceHint_Level1, "IceHint_Level1"},
    {Hint::eyebrowPluckerHint_Level1, "EyebrowPluckerHint_Level1"},
    {Hint::eyePeelHint_Level1, "EyePeelHint_Level1"},
    {Hint::concealerHint_Level1, "ConcealerHint_Level1"},
    {Hint::powderHint_Level1, "PowderHint_Level1"},
    {Hint::eyebrowPencilHint_Level1, "EyebrowPencilHint_Level1"},
    {Hint::eyeshadowHint_Level1, "EyeshadowHint_Level1"},
    {Hint::mascaraHint_Level1, "MascaraHint_Level1"},
    {Hint::lipstickHint_Level1, "LipstickHint_Level1"},
    {Hint::lipGlossHint_Level1, "LipGlossHint_Level1"},

    {Hint::handShowerHint_Level2, "HandShowerHint_Level2"},
    {Hint::dryTissueHint_Level2, "DryTissueHint_Level2"},
    {Hint::steamerHint_Level2, "SteamerHint_Level2"},
    {Hint::facialCleanserHint_Level2, "FacialCleanserHint_Level2"},
    {Hint::wetTissueHint_Level2, "WetTissueHint_Level2"},
    {Hint::facepackHint_Level2, "FacepackHint_Level2"},
    {Hint::fruitOnEyeHint_Level2, "FruitOnEyeHint_Level2"},
    {Hint::wetWipeHint_Level2, "WetWipeHint_Level2"},
    {Hint::dryWipeHint_Level2, "DryWipeHint_Level2"},
    {Hint::cottonBallHint_Level2, "CottonBallHint_Level2"},
    {Hint::applyShampooHint_Level2, "ApplyShampooHint_Level2"},
    {Hint::washShampooHint_Level2, "WashShampooHint_Level2"},
    {Hint::applyConditionerHint_Level2, "ApplyConditionerHint_Level2"},
    {Hint::washConditionerHint_Level2, "WashConditionerHint_Level2"},
    {Hint::towelHint_Level2, "TowelHint_Level2"},

    {Hint::btnBelt_Hint_Level3, "btnBelt_Hint_Level3"},
    {Hint::btnNailpaint_Hint_Level3, "btnNailpaint_Hint_Level3"},
    {Hint::btnNailart_Hint_Level3, "btnNailart_Hint_Level3"},
    {Hint::BtnDone_Hint_Level3, "BtnDone_Hint_Level3"},

    {Hint::spreadOilHint_Level4, "SpreadOilHint_Level4"},
    {Hint::spreadOil2Hint_Level4, "SpreadOil2Hint_Level4"},
    {Hint::massageHint_Level4, "MassageHint_Level4"},
    {Hint::combHint_Level4, "CombHint_Level4"},
    {Hint::applyShampooHint_Level4, "ApplyShampooHint_Level4"},
    {Hint::washShampooHint_Level4, "WashShampooHint_Level4"},
    {Hint::applyConditionerHint_Level4, "ApplyConditionerHint_Level4"},
    {Hint::washConditionerHint_Level4, "WashConditionerHint_Level4"},
    {Hint::serumHint_Level4, "SerumHint_Level4"},
    {Hint::dryerHint_Level4, "DryerHint_Level4"},

    {Hint::nailCutterHint_Level5, "nailCutterHint_Level5"},
    {Hint::nailFilerHint_Level5, "nailFilerHint_Level5"},
    {Hint::cuticleOilHint_Level5, "cuticleOilHint_Level5"},
    {Hint::towelHint_Level5, "towelHint_Level5"},
    {Hint::cottonHint_Level5, "cottonHint_Level5"},
    {Hint::nailPolishHint_Level5, "nailPolishHint_Level5"},
    {Hint::nailArtHint_Level5, "nailArtHint_Level5"},
});

}  // namespace marivelle
