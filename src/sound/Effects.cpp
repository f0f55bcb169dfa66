/*
 * Looks a name up in the sound table.
 */
#include "sound/Effects.h"

namespace marivelle {

void playEffect(SoundController& sounds, std::string_view name) {
    // Rows without a stop name hold an empty one, which an empty name would match.
    if (name.empty()) return;
    for (const Sound& sound : soundRecordings) {
        if (name == sound.play || name == sound.alsoPlay) return sounds.playSound(sound);
        if (name == sound.stop) return sounds.stopSound(sound);
    }
}

}  // namespace marivelle
