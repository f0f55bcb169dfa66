#pragma once

#include <map>
#include <optional>
#include <vector>

#include "sound/CustomSound.h"
#include "sound/Recordings.h"

namespace marivelle {

/// Owns every sound and music, and the two master volumes. Muting is by volume alone: what is muted runs on,
/// and is heard again from where it has got to.
class SoundController final {
public:
    explicit SoundController(Audio& audio);

    /// `sound` is a row of `soundRecordings`.
    void playSound(const Sound& sound);
    void stopSound(const Sound& sound);
    void stopAllSoundEffects();

    /// Replaces any other music. The current one is left alone unless it was stopped.
    void playMusic(MusicId id);
    /// Only one music ever plays, so this stops them all.
    void stopMusic();

    /// In percent, from 0 up.
    void setSoundVolume(int percent);
    /// In percent, from 0 to 100.
    void setMusicVolume(int percent);
    int soundVolume() const { return soundVolume_; }
    int musicVolume() const { return musicVolume_; }

private:
    std::vector<CustomSound> sounds_;  ///< In the order of `soundRecordings`.
    std::map<MusicId, CustomSound> musics_;
    std::optional<MusicId> currentMusic_;
    int soundVolume_ = 100;
    int musicVolume_ = 100;
};

}  // namespace marivelle
