#pragma once

#include <memory>
#include <string_view>

#include "platform/Audio.h"

namespace marivelle {

/// One sound or music with its one channel, so that it never overlaps itself.
class CustomSound final {
public:
    /// The volume of `playback` is the sound's own factor on the master volume.
    CustomSound(Audio& audio, std::string_view recording, Playback playback)
        : audio_(audio), recording_(recording), playback_(playback) {}

    /// Starts from the beginning, except that a loop which is under way is left alone.
    void playSound(double master);
    void stopSound() { channel_.reset(); }
    void setVolume(double master);
    /// Stays true after Audio::stopAll, which silences the channel without telling its holder.
    bool hasChannel() const { return channel_ != nullptr; }

private:
    Audio& audio_;
    std::string_view recording_;
    Playback playback_;
    std::unique_ptr<Channel> channel_;
};

}  // namespace marivelle
