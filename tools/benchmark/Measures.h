#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Video.h"

// The game and a bare SDL loop, measured in the same way with the same renderer. Times are in milliseconds.

namespace marivelle::benchmark {

struct Frames {
    std::vector<double> whole;  ///< Until the picture is finished.
    std::vector<double> work;   ///< The game's share, without drawing.
};

/// Frames of a loop that draws one full-screen texture.
Frames bareFrames(Size size, int count);
/// Plays `setup` unseen, and then draws every step of `measured`. Both are play scripts.
Frames gameFrames(Size size, const std::string& setup, const std::string& measured);

void gameFirstFrame(Size size);
/// Plays a script that many times over in one run, with real sound and a picture every few steps. Returns
/// the MiB of heap in use at the end.
double playThrough(Size size, const std::string& file, int times);

struct Cost {
    double milliseconds = 0;
    double peakMiB = 0;
    double result = 0;
};

/// Runs the work in a process of its own, so that nothing is warm and its peak memory is its own.
Cost inFreshProcess(const std::function<double()>& work);

double percentile(std::vector<double> values, double fraction);

}  // namespace marivelle::benchmark
