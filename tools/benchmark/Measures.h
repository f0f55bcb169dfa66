#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/SdlWindow.h"

// The game and a bare SDL loop, measured side by side with the same renderer, so that whatever else the
// machine is doing weighs on both. Times are in milliseconds.

namespace marivelle::benchmark {

/// What any game on this renderer pays for a frame: one texture over the whole display.
class BareLoop final {
public:
    explicit BareLoop(Size size);

    /// Draws a frame and waits until it is finished. Returns how long that took.
    double frame();

private:
    SdlWindow window_;
    TextureHandle texture_;
};

struct Frames {
    std::vector<double> game;  ///< Each new picture of the game, with the steps that led to it.
    std::vector<double> bare;  ///< A bare frame after each of the game's.
    std::vector<double> work;  ///< The CPU time of each step, with its events and any draw list it asks for.
};

/// Plays the `setup` script unseen, and then `measured`, drawing each picture that the main loop would show.
Frames busyFrames(Size size, const std::string& setup, const std::string& measured);

/// The pictures of a long paint stroke near its end, and those of a new one at its start.
struct StrokeEnds {
    std::vector<double> late;
    std::vector<double> early;
};

/// Plays `setup` in two games, and then `block`, which goes on with the stroke: in one game `blocks` times,
/// and in the other as many as are measured at each end. The measured blocks take turns, one of each game, so
/// that what the machine does meanwhile weighs on both alike. Each picture that the main loop would show is
/// drawn, and timed with the steps that led to it.
StrokeEnds strokeEnds(Size size, const std::string& setup, const std::string& block, int blocks,
                      int measured);

/// Shares of one core, of every thread.
struct Load {
    double game = 0;
    double bare = 0;
};

/// Plays the `setup` script, and then lets the game's main loop take its turns for that many frames, with a
/// bare frame after each. The load is that of a machine on which each turn comes on time, whatever this one
/// is doing meanwhile.
Load idleLoad(Size size, const std::string& setup, int frames);

/// Each makes its window and draws its first picture, and returns the milliseconds from its start until that
/// picture is finished. Closing down afterwards is not the first frame, and does not count.
double bareFirstFrame(Size size);
double gameFirstFrame(Size size);

/// Plays the whole journey from a new store, drawing each picture that the main loop would show.
void playJourney(Size size);
/// Plays the chapters twice, drawing one picture in twelve, which keeps every kind of drawing going. Returns
/// the heap in use after the second time over that after the first.
double heapGrowth(Size size);

struct Cost {
    double peakMiB = 0;
    double result = 0;
};

/// Work in a process of its own, so that nothing is warm and its peak memory is its own. It goes on beside
/// this one until it is waited for.
class FreshProcess final {
public:
    explicit FreshProcess(const std::function<double()>& work);
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

    /// Once only. Throws if the work failed.
    Cost wait();

private:
    pid_t child_ = 0;
    int channel_ = -1;
};

inline Cost inFreshProcess(const std::function<double()>& work) {
    return FreshProcess(work).wait();
}

/// The smallest of the values that at least that fraction of them do not exceed.
double percentile(std::vector<double> values, double fraction);

}  // namespace marivelle::benchmark
