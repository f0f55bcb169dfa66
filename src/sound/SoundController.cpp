/*
 * Holds one CustomSound for each row of the two recording tables and applies the master volumes to
 * them. Effects are found by their row's position, music by its id. currentMusic_ names the last
 * music asked for, even after it was stopped.
 */
#include "sound/SoundController.h"

#include <algorithm>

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
    sounds_.reserve(soundRecordings.size());
    for (const Sound& sound : soundRecordings) {
        sounds_.emplace_back(audio, sound.name, Playback{.volume = sound.factor, .repeats = sound.loops});
    }
}

void SoundController::playSound(const Sound& sound) {
    // The index is the distance from the table's start, so the argument must be the row itself: a
    // copy of it would give a meaningless index.
    sounds_.at(static_cast<std::size_t>(&sound - soundRecordings.data())).playSound(fraction(soundVolume_));
}

void SoundController::stopSound(const Sound& sound) {
    sounds_.at(static_cast<std::size_t>(&sound - soundRecordings.data())).stopSound();
}

void SoundController::stopAllSoundEffects() {
    for (CustomSound& sound : sounds_) sound.stopSound();
}

void SoundController::playMusic(MusicId id) {
    if (currentMusic_ != id) stopMusic();
    currentMusic_ = id;
    CustomSound& music = musics_.at(id);
    // stopMusic drops the channel but keeps currentMusic_, so asking for the same id again starts
    // it from the beginning, while a music that still has its channel plays on.
    if (!music.hasChannel()) music.playSound(fraction(musicVolume_));
}

void SoundController::stopMusic() {
    if (currentMusic_) musics_.at(*currentMusic_).stopSound();
}

void SoundController::setSoundVolume(int percent) {
    soundVolume_ = std::max(percent, 0);
    for (CustomSound& sound : sounds_) sound.setVolume(fraction(soundVolume_));
}

void SoundController::setMusicVolume(int percent) {
    musicVolume_ = std::clamp(percent, 0, 100);
    if (currentMusic_) musics_.at(*currentMusic_).setVolume(fraction(musicVolume_));
}

}  // namespace marivelle
