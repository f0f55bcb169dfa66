#include "sound/SoundController.h"

#include <algorithm>

#include "sound/Recordings.h"

namespace marivelle {
namespace {

constexpr double fraction(int percent) {
    return percent / 100.0;
}

}  // namespace

SoundController::SoundController(Audio& audio) {
    for (const auto& [id, name, factor, loops] : musicRecordings) {
        musics_.try_emplace(id, audio, name, Playback{.volume = factor, .repeats = loops, .streamed = true});
    }
    for (const auto& [id, name, factor, loops] : soundRecordings) {
        sounds_.try_emplace(id, audio, name, Playback{.volume = factor, .repeats = loops});
    }
}

void SoundController::playSound(SoundId id) {
    sounds_.at(id).playSound(fraction(soundVolume_));
}

void SoundController::stopSound(SoundId id) {
    sounds_.at(id).stopSound();
}

void SoundController::stopAllSoundEffects() {
    for (auto& [id, sound] : sounds_) sound.stopSound();
}

void SoundController::playMusic(MusicId id) {
    if (currentMusic_ != id) stopMusic();
    currentMusic_ = id;
    CustomSound& music = musics_.at(id);
    if (!music.hasChannel()) music.playSound(fraction(musicVolume_));
}

void SoundController::stopMusic() {
    if (currentMusic_) musics_.at(*currentMusic_).stopSound();
}

void SoundController::setSoundVolume(int percent) {
    soundVolume_ = std::max(percent, 0);
    for (auto& [id, sound] : sounds_) sound.setVolume(fraction(soundVolume_));
}

void SoundController::setMusicVolume(int percent) {
    musicVolume_ = std::clamp(percent, 0, 100);
    if (currentMusic_) musics_.at(*currentMusic_).setVolume(fraction(musicVolume_));
}

}  // namespace marivelle
