#pragma once

#include "base/Random.h"
#include "playtest/Run.h"

namespace marivelle::playtest {

/// Plays like a toddler: taps and scribbles, mostly on things that can be pressed, with the back key and
/// interruptions in between. So that its events are spent on one scene, it is led back there when it strays.
class Monkey final {
public:
    Monkey(Run& run, std::uint32_t seed) : run_(run), random_(seed) {}

    /// With `stay` it keeps off the ways out of the scene, and so gets deeper into it.
    void play(int events, bool stay);
    /// Makes for the map as a child would, by whichever button leads there. False if it cannot be reached.
    bool findMap();

private:
    void act();
    void drag();
    void pressBack();
    void interrupt();
    Point anywhere();
    Point somethingNamed(bool pressable);
    void lift();
    bool leadsOut(Point point) const;

    Run& run_;
    Random random_;
    bool stay_ = false;
};

}  // namespace marivelle::playtest
