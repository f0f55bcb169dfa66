#pragma once

#include "Signal.h"

namespace marivelle::soundc {

/// Puts a recording in a warm hall whose echoes fall by 60 dB in `seconds`, and lengthens it by as much.
void addReverb(Audio& recording, double amount, double seconds);

}  // namespace marivelle::soundc
