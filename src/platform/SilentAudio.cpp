/*
 * Keeps a Voice in a list for as long as its channel lives: play() appends it, advance() moves it
 * on while it runs, and the channel's destructor erases it.
 */
#include "platform/SilentAudio.h"

#include <algorithm>

namespace marivelle {

class SilentAudio::SilentChannel final : public Channel {
public:
    SilentChannel(std::list<Voice>& voices, Voice voice)
        : voices_(voices), voice_(voices.insert(voices.end(), std::move(voice))) {}
    // List iterators survive changes to other voices, so channels may end in any order, but not
    // after the SilentAudio that owns the list.
    ~SilentChannel() override { voices_.erase(voice_); }

    double position() const override { return voice_->position; }
    void setVolume(double volume) override { voice_->playback.volume = volume; }

private:
    std::list<Voice>& voices_;
    std::list<Voice>::iterator voice_;
};

std::unique_ptr<Channel> SilentAudio::play(std::string_view recording, Playback playback) {
    return std::make_unique<SilentChannel>(voices_, Voice{std::string(recording), playback});
}

void SilentAudio::stopAll() {
    // Stopped voices stay listed, because their channels still point at them.
    for (Voice& voice : voices_) voice.running = false;
}

void SilentAudio::advance(double seconds) {
    for (Voice& voice : voices_) {
        if (voice.running) voice.position += seconds;
    }
}

std::vector<SilentAudio::Voice> SilentAudio::running() const {
    std::vector<Voice> result;
    std::ranges::copy_if(voices_, std::back_inserter(result), &Voice::running);
    return result;
}

}  // namespace marivelle
