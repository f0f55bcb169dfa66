/*
 * Turns scene states and effect names into calls on the sound controller. The switches, the pause
 * and the activation are separate flags. A change to one of them recomputes both volumes from all
 * four in applyVolumes.
 */
#include "shell/SoundDesk.h"

#include "sound/Effects.h"

namespace marivelle {

SoundDesk::SoundDesk(Audio& audio, Random& random) : audio_(audio), random_(random), sounds_(audio) {
    playEffect(sounds_, "preloader");
}

void SoundDesk::playEffects(std::string_view name) {
    ++effectsSent_[std::string(name)];
    playEffect(sounds_, name);
}

void SoundDesk::playMusicFor(SceneState state) {
    switch (state) {
        case SceneState::welcome:
            return sounds_.playMusic(MusicId::MUSIC_WELCOME);
        case SceneState::selection:
            return sounds_.playMusic(MusicId::MUSIC_SELECTION);
        case SceneState::comic:
            chapterTrack_ = tracks_.draw(random_);
            [[fallthrough]];
        case SceneState::game:
            return sounds_.playMusic(chapterTrack_);
        default:
            return;
    }
}

void SoundDesk::stopEverything() {
    // Effects and music let go of their channels here as well, because stopAll does not tell the
    // holders. With a channel still held, playMusic would not start the same music again.
    stopEffects();
    sounds_.stopMusic();
    audio_.stopAll();
}

void SoundDesk::setSwitch(SoundSwitch which, bool on) {
    (which == SoundSwitch::music ? musicOn_ : effectsOn_) = on;
    applyVolumes();
}

void SoundDesk::setPaused(bool paused) {
    paused_ = paused;
    applyVolumes();
}

void SoundDesk::setActive(bool active) {
    active_ = active;
    applyVolumes();
}

void SoundDesk::applyVolumes() {
    const bool audible = active_ && !paused_;
    sounds_.setMusicVolume(audible && musicOn_ ? 100 : 0);
    sounds_.setSoundVolume(audible && effectsOn_ ? 100 : 0);
}

}  // namespace marivelle
