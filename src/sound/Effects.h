#pragma once

#include <string_view>

#include "sound/SoundController.h"

namespace marivelle {

/// Plays or stops the sound that an effect name such as "click" or "stopRub" stands for. Names match exactly,
/// and an unknown one is silent.
void playEffect(SoundController& sounds, std::string_view name);

}  // namespace marivelle
