/*
 * Answers questions about the state of the level 1 face and turns it into a list of named values.
 * Five of the steps of care are plain flags set elsewhere, while the pimple and brow results are
 * worked out from arrays on each call, so they cannot drift from the single marks.
 */
#include "levels/level1/Look.h"

#include <algorithm>
#include <functional>

namespace marivelle::level1 {

// True only when all five entries are set; one false entry is enough to end the search.
bool Look::acneRemovalToolUsed() const {
    return std::ranges::all_of(pimpleDone, std::identity());
}

bool Look::pimpleActivityCompleted() const {
    return std::ranges::all_of(pimpleRemoved, std::identity());
}

// Any index but 0 or 1 makes at() throw.
bool Look::browPlucked(int brow) const {
    return std::ranges::all_of(plucked.at(brow), std::identity());
}

// The cotton ball and the dark circle do not count here.
bool Look::treated() const {
    return faceWashActivityCompleted && handShowerActivityCompleted && towelActivityCompleted &&
           pimpleActivityCompleted() && eyebrowCuttingDone();
}

void Look::removeMakeup() {
    concealerActivityCompleted = false;
    powder = {};
    // Only worn goes back, for example lips to "lipstick1"; chosen stays, so each tool keeps its
    // colour.
    for (const Makeup kind : {Makeup::lids, Makeup::lashes, Makeup::lips}) paint(kind).worn = bareLook(kind);
}

LookValues Look::values() const {
    return {
        {"dirtAlpha", dirtAlpha},
        {"faceWashActivityCompleted", faceWashActivityCompleted},
        {"handShowerActivityCompleted", handShowerActivityCompleted},
        {"towelActivityCompleted", towelActivityCompleted},
        {"cottonBallActivityCompleted", cottonBallActivityCompleted},
        {"acneRemovalToolUsed", acneRemovalToolUsed()},
        {"pimpleActivityCompleted", pimpleActivityCompleted()},
        {"eyebrowCuttingDone", eyebrowCuttingDone()},
        {"darkCircleGone", darkCircleGone},
        {"concealerActivityCompleted", concealerActivityCompleted},
        {"currentCompactPowder", currentCompactPowder},
        {"currentEyebrow", paint(Makeup::brows).worn},
        {"shapeEyebrow", paint(Makeup::brows).chosen},
        {"currentEyeshadow", paint(Makeup::lids).worn},
        {"newEyeshadow", paint(Makeup::lids).chosen},
        {"currentMascara", paint(Makeup::lashes).worn},
        {"newMascara", paint(Makeup::lashes).chosen},
        {"currentLipstick", paint(Makeup::lips).worn},
        {"newLipstick", paint(Makeup::lips).chosen},
        {"lipGlossDone", lipGlossDone},
        {"currentHair", currentHair},
        {"floralColor", floralColor},
        {"essentialOilColor", essentialOilColor},
        {"facialCleanserColor", facialCleanserColor},
        {"comingFromMiniGame", comingFromMiniGame},
    };
}

}  // namespace marivelle::level1
