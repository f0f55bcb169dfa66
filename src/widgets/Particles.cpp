/*
 * Runs a swarm of clips one frame per `emit`: the living move first, then new ones are made, then
 * the oldest go. New particles therefore stay at their starting point until the next call. `live_`
 * is shared by all emitters, so each call moves the whole swarm and applies its cap to it.
 */
#include "widgets/Particles.h"

namespace marivelle {

void Particles::emit(const Emitter& emitter, Point origin) {
    for (Particle& particle : live_) update(particle);
    for (int i = 0; i < emitter.perFrame; ++i) make(emitter, origin);
    trimTo(emitter.cap);
}

void Particles::update(Particle& particle) const {
    Clip& clip = *particle.clip;
    // Moves at the old speed before changing it: from 10 with drag 0.5 and gravity 1, the steps
    // are 10, 6, 4.
    clip.moveTo(clip.position() + particle.velocity);
    particle.velocity = particle.velocity * particle.drag + Point{0, particle.gravity};
    if (!keepSize) clip.setScale(clip.scaleX * particle.shrink);
    // Fading out does not end a particle; it stays in the list until `trimTo` removes it.
    clip.alpha -= particle.fade;
}

void Particles::make(const Emitter& emitter, Point origin) {
    const auto draw = [this](Range range) { return random_.real(range.from, range.to); };
    Clip& clip = container_.add(emitter.symbol, origin + Point{draw(emitter.x), draw(emitter.y)});
    clip.name = "particle";
    clip.input = Input::off;
    clip.setScale(draw(emitter.scale));
    if (emitter.behind) container_.setDepth(clip, 1);
    // Added at the back, which keeps the oldest in front for `trimTo`. The braces draw their
    // numbers from left to right.
    live_.push_back({clip.share(),
                     {draw(emitter.xVel), draw(emitter.yVel)},
                     emitter.drag,
                     draw(emitter.gravity),
                     emitter.shrink,
                     emitter.fade});
}

void Particles::trimTo(std::size_t count) {
    for (; live_.size() > count; live_.pop_front()) live_.front().clip->remove();
}

}  // namespace marivelle
