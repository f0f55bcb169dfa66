#pragma once

#include <array>
#include <string>

#include "levels/level3/Look.h"
#include "stage/Clip.h"

namespace marivelle::level3 {

/// The dog's two front paws, close up. Their eight nails keep their paint and art while the paws are away.
class Paws final {
public:
    /// Each nail has one clip of each coat.
    enum class Coat { paint, art };

    /// The screen holds the nails' zones.
    explicit Paws(Clip& screen);

    void show(std::string_view pet);
    void hide();
    bool shown() const { return clip_ != nullptr; }

    /// Gives that key to the first nail under the point that lacks it, and tells whether there was one.
    bool apply(Coat coat, const std::string& key, Point point);
    void clear(Coat coat);

private:
    static constexpr int nailCount = 8;
    using Keys = std::array<std::string, nailCount>;

    Keys& keysOf(Coat coat) { return coat == Coat::paint ? paints_ : arts_; }
    void draw() const;

    Clip& screen_;
    ClipPtr clip_;
    Keys paints_;
    Keys arts_;
};

}  // namespace marivelle::level3
