#pragma once

#include "stage/Scope.h"

namespace marivelle {

/// Makes one clip at a time swell and sink without end, to draw a child's eye to it.
class Pulse final {
public:
    /// The pulse ends with its owner, and sleeps while `screen` is off the stage.
    explicit Pulse(Clip& screen, double growSeconds = 1, double shrinkSeconds = 1)
        : scope_(screen), growSeconds_(growSeconds), shrinkSeconds_(shrinkSeconds) {}

    /// Starts to grow the target from the scale that it has. An earlier target sinks back.
    void start(Clip& target);
    /// From its next grow or shrink on, the pulse works on this target. Nothing changes while nothing pulses.
    void handOver(Clip& target);
    /// Puts the target back to scale 1 at once.
    void stop();
    /// Null while nothing pulses.
    Clip* target() const { return target_.get(); }

private:
    void grow();
    void takeOver();

    Scope scope_;
    double growSeconds_;
    double shrinkSeconds_;
    ClipPtr target_;
    ClipPtr next_;  ///< Takes over at the next leg.
    Task phase_;
};

}  // namespace marivelle
