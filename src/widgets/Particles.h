#pragma once

#include <deque>
#include <string_view>

#include "base/Random.h"
#include "stage/Clip.h"

namespace marivelle {

/// A number drawn evenly for each particle.
struct Range {
    constexpr Range(double value) : from(value), to(value) {}
    constexpr Range(double low, double high) : from(low), to(high) {}

    double from;
    double to;
};

/// What an emitter makes on each frame. Speeds are in units a frame.
struct Emitter {
    std::string_view symbol;
    int perFrame = 1;
    std::size_t cap = 100;  ///< Beyond this many, the oldest go.
    Range x = 0;
    Range y = 0;
    Range xVel = 0;
    Range yVel = 0;
    double drag = 1;
    Range gravity = 0;
    Range scale = 1;
    double shrink = 1;
    double fade = 0;
    bool behind = false;  ///< Just in front of the container's backdrop, and not in front of everything.
};

/// A swarm of sparks, drops or puffs inside one clip. Several emitters may feed it. They take no input.
class Particles final {
public:
    Particles(Clip& container, Random& random) : container_(container), random_(random) {}
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;
    ~Particles() { clear(); }

    /// While set, no particle shrinks.
    bool keepSize = false;

    /// One frame of an emitter: moves every particle, makes the new ones at `origin` plus their own x and y,
    /// and drops the oldest.
    void emit(const Emitter& emitter, Point origin = {});
    void clear() { trimTo(0); }

private:
    struct Particle {
        ClipPtr clip;
        Point velocity;
        double drag, gravity, shrink, fade;
    };

    void update(Particle& particle) const;
    void make(const Emitter& emitter, Point origin);
    void trimTo(std::size_t count);

    Clip& container_;
    Random& random_;
    std::deque<Particle> live_;  ///< Oldest first.
};

}  // namespace marivelle
