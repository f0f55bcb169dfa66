/*
 * Checks how effect names and music requests turn into running voices. send() passes names through
 * playEffect() to the controller, the silent audio keeps a voice for each recording with its
 * volume and position, and advance() moves time on without real playback. A position back at 0
 * thus tells a restart from a voice left alone.
 */
#include <gmock/gmock.h>

#include "platform/SilentAudio.h"
#include "sound/Effects.h"

namespace marivelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares volume and position exactly, with no tolerance, so the tests advance by whole seconds.
MATCHER_P3(Plays, recording, volume, position, "") {
    *result_listener << arg.recording << " at volume " << arg.playback.volume << ", " << arg.position << " s";
    return arg.recording == recording && arg.playback.volume == volume && arg.position == position;
}

class SoundTest : public testing::Test {
protected:
    void send(std::initializer_list<std::string_view> names) {
        for (const auto name : names) playEffect(sounds, name);
    }

    // Declared before the controller, which is built on it and must be destroyed first.
    SilentAudio audio;
    SoundController sounds{audio};
};

TEST_F(SoundTest, PlayingAgainRestartsAOneShotAndLeavesALoopAlone) {
    send({"hand_shower", "oil_drop"});
    audio.advance(1);
    // honey_drop plays the same recording as oil_drop and so takes it back to 0, while the shower
    // loop stays at 1 s.
    send({"hand_shower", "honey_drop"});
    EXPECT_THAT(audio.running(),
                ElementsAre(Plays("HandShower_Level2", 2.5, 1), Plays("OilDrop_Level5", 2, 0)));
}

TEST_F(SoundTest, ALoopStartedTwiceAtOnceCanStillBeStopped) {
    // The second start must not add a voice, or a single stop would leave one running.
    send({"writing_sound", "writing_sound", "stop_writing_sound"});
    EXPECT_THAT(audio.running(), IsEmpty());
}

TEST_F(SoundTest, NamesMatchExactlyAndTheTwoSteamsAreSeparate) {
    // The first four names differ from a known one by case, a space or a missing part, and start
    // nothing. Stopping the low steam leaves the high one.
    send({"", "Click", "click ", "drop", "steam_low", "steam_high", "stop_steam_low"});
    EXPECT_THAT(audio.running(), ElementsAre(Plays("Steam_Level2", 2, 0)));
}

TEST_F(SoundTest, MutedSoundsRunOnAndComeBackWhereTheyHaveGotTo) {
    // Levels below zero count as mute. The voices still start, so after 2 s they are heard from 2
    // s on, not from the beginning.
    sounds.setSoundVolume(-1);
    sounds.setMusicVolume(-5);
    sounds.playMusic(MusicId::MUSIC_WELCOME);
    send({"clock_tick"});
    EXPECT_THAT(audio.running(), ElementsAre(Plays("WelcomeMusic", 0, 0), Plays("ClockTick_Level5", 0, 0)));
    audio.advance(2);
    sounds.setSoundVolume(150);
    sounds.setMusicVolume(150);
    EXPECT_THAT(audio.running(), ElementsAre(Plays("WelcomeMusic", 0.4, 2), Plays("ClockTick_Level5", 3, 2)));
}

TEST_F(SoundTest, OneMusicPlaysAtATimeAndStartsOverOnlyAfterAStop) {
    sounds.playMusic(MusicId::MUSIC_WELCOME);
    sounds.playMusic(MusicId::MUSIC_LEVEL2);
    audio.advance(1);
    // Asking for the tune that is playing changes nothing, so it stays at 1 s; only after
    // stopMusic() does it begin at 0.
    sounds.playMusic(MusicId::MUSIC_LEVEL2);
    EXPECT_THAT(audio.running(), ElementsAre(Plays("IngameMusic_Level2", 0.5, 1)));
    sounds.stopMusic();
    sounds.playMusic(MusicId::MUSIC_LEVEL2);
    EXPECT_THAT(audio.running(), ElementsAre(Plays("IngameMusic_Level2", 0.5, 0)));
}

TEST_F(SoundTest, AfterAStopOfAllAudioALoopNeedsItsOwnStopBeforeItPlaysAgain) {
    send({"hair_dryer", "flap"});
    audio.advance(1);
    // This goes past the controller, which still takes the hair dryer for running and ignores its
    // next start. A one-shot keeps no such mark, so the flap plays. stopAllSoundEffects() clears
    // the mark and ends the flap.
    audio.stopAll();
    send({"hair_dryer", "flap"});
    EXPECT_THAT(audio.running(), ElementsAre(Plays("FlapSound", 0.5, 0)));
    sounds.stopAllSoundEffects();
    send({"hair_dryer"});
    EXPECT_THAT(audio.running(), ElementsAre(Plays("HairDryer_Level2", 2.5, 0)));
}

}  // namespace
}  // namespace marivelle
