#pragma once

#include <map>
#include <string>

#include "scene/SceneHost.h"
#include "sound/SoundController.h"
#include "widgets/ShuffleBag.h"

namespace marivelle {

/// Decides what is heard: which music goes with a scene, and whether anything silences music or effects.
/// The volumes follow from the switches, the pause and the activation together, so none can undo another.
class SoundDesk final {
public:
    /// Starts the splash's sound.
    SoundDesk(Audio& audio, Random& random);

    void playEffects(std::string_view name);
    /// A comic draws a new track, and its level plays the same one.
    void playMusicFor(SceneState state);
    void stopEffects() { sounds_.stopAllSoundEffects(); }
    void stopEverything();

    bool isOn(SoundSwitch which) const { return which == SoundSwitch::music ? musicOn_ : effectsOn_; }
    void setSwitch(SoundSwitch which, bool on);
    void setPaused(bool paused);
    void setActive(bool active);

    /// In percent.
    int musicVolume() const { return sounds_.musicVolume(); }
    int effectsVolume() const { return sounds_.soundVolume(); }
    /// How often each effect name has been sent in this run, whether or not it made a sound.
    const std::map<std::string, int>& effectsSent() const { return effectsSent_; }

private:
    void applyVolumes();

    Audio& audio_;
    Random& random_;
    SoundController sounds_;
    ShuffleBag<MusicId> tracks_{{MusicId::MUSIC_LEVEL1, MusicId::MUSIC_LEVEL2, MusicId::MUSIC_LEVEL3}};
    MusicId chapterTrack_ = MusicId::MUSIC_LEVEL3;
    std::map<std::string, int> effectsSent_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    bool paused_ = false;
    bool active_ = true;
};

}  // namespace marivelle
