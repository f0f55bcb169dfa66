/*
 * Starts one recording on its channel and keeps its volume in step with the master.
 */
#include "sound/CustomSound.h"

namespace marivelle {

void CustomSound::playSound(double master) {
    if (playback_.repeats && channel_ && channel_->position() != 0) return;
    stopSound();
    Playback playback = playback_;
    // Scaled on a copy, so that the sound's own factor stays unchanged.
    playback.volume *= master;
    channel_ = audio_.play(recording_, playback);
}

void CustomSound::setVolume(double master) {
    if (channel_) channel_->setVolume(master * playback_.volume);
}

}  // namespace marivelle
