#pragma once

#include <list>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace marivelle {

/// Audio that makes no sound, for tests and for a device without any. Its channels advance with game time
/// and run until they are stopped.
class SilentAudio final : public Audio {
public:
    struct Voice {
        std::string recording;
        Playback playback;
        double position = 0;
        bool running = true;
    };

    std::unique_ptr<Channel> play(std::string_view recording, Playback playback) override;
    void stopAll() override;
    void advance(double seconds) override;

    /// What would be sounding now, oldest first.
    std::vector<Voice> running() const;

private:
    class SilentChannel;

    std::list<Voice> voices_;
};

}  // namespace marivelle
