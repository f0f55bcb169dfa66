/*
 * Splits a signal, one sample at a time, into low, band and high parts that share two integrators,
 * so calls must follow the order of the samples.
 */
#pragma once

#include "Signal.h"

namespace marivelle::soundc {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter final {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hz, double q = 0.707) : damping_(1 / q) { tune(hz); }

    // The tangent makes up for the warping of frequencies by the discrete integrators; `hz` must
    // stay below half the sample rate.
    void tune(double hz) { slope_ = std::tan(std::numbers::pi * hz / sampleRate); }

    Output operator()(double input) {
        // Solves the feedback loop within the sample, so that input = low + damping * band + high
        // holds without a delay.
        const double high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
        const double band = slope_ * high + band_;
        const double low = slope_ * band + low_;
        // The members carry the integrators' state to the next sample, not the outputs just
        // returned.
        band_ = slope_ * high + band;
        low_ = slope_ * band + low;
        return {low, band, high};
    }

private:
    double damping_;
    double slope_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace marivelle::soundc
