#pragma once

#include <memory>
#include <string_view>

namespace marivelle {

/// One playing of a recording. It stops when it is dropped, and must not outlive its Audio.
class Channel {
public:
    virtual ~Channel() = default;

    /// Seconds played so far. A stop of all channels leaves it where it had got to.
    virtual double position() const = 0;
    virtual void setVolume(double volume) = 0;
};

/// How a recording is played.
struct Playback {
    /// 1 is the recorded level; more amplifies.
    double volume = 1;
    bool repeats = false;
    /// For long recordings: decoded as it plays, one at a time, and no louder than recorded.
    bool streamed = false;
};

/// The device's sound output.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts a recording from its beginning. Null if it cannot be played.
    virtual std::unique_ptr<Channel> play(std::string_view recording, Playback playback) = 0;
    virtual void stopAll() = 0;
    /// Tells an output with no clock of its own that game time has passed.
    virtual void advance(double /*seconds*/) {}
};

}  // namespace marivelle
