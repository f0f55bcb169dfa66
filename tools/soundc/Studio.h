#pragma once

#include <filesystem>

#include "Recipe.h"
#include "Synth.h"

namespace marivelle::soundc {

/// Where the instruments and the compiled scores are.
struct Materials {
    std::filesystem::path bank;
    std::filesystem::path scores;
};

/// Makes one recording from its recipe: plays the layers, mixes them, and closes or ends the result.
class Studio final {
public:
    Studio(const Recipe& recipe, const Materials& materials) : recipe_(recipe), materials_(materials) {}

    /// The finished recording, for a game that plays it at `factor` times its own volume.
    Audio record(double factor);

private:
    bool isMusic() const { return recipe_.heading.has("score"); }
    void addLayer(Audio& mix, const Line& layer);
    Signal play(const Line& layer);
    Signal playPart(const Line& layer) const;

    const Recipe& recipe_;
    const Materials& materials_;
    Synth synth_;
};

}  // namespace marivelle::soundc
