#pragma once

#include <cstdint>
#include <functional>

#include "stage/Scope.h"

namespace marivelle {

/// Lets a finger drag a clip up and down and throw it. Past either end the clip follows at half the rate, and
/// it always comes to rest within its range.
class FlickScroll final {
public:
    struct Settings {
        double top = 0;     ///< The largest y at which the clip rests.
        double window = 0;  ///< The clip scrolls by as much as it is taller than this.
        double minSeconds = 0.3;
        double overshootSeconds = 1;
        bool fixed = false;  ///< The clip stays where it is, and only taps are told apart.
    };

    FlickScroll(Clip& content, const Settings& settings);

    /// Asked at each press; a refused press starts no drag.
    std::function<bool()> accepts;
    /// Run at each move of a drag, before and after the clip follows it. `beforeMove` may call `letGo`.
    Action beforeMove;
    Action afterMove;

    /// Ends the drag as if the finger had lifted.
    void letGo();
    /// Whether a release at that point would be a tap on the list and not the end of a scroll: the drag has
    /// made at most 5 moves and strayed at most 5 units either way. Ask from a release handler in the tree.
    bool isTap(Point release) const;
    /// Whether a finger strayed little enough for a tap.
    static bool isNear(Point press, Point release);

private:
    struct Sample {
        double y = 0;
        std::int64_t milliseconds = 0;
    };

    void grab(Point pointer);
    void drag(Point pointer);
    Sample sample() const;

    Scope scope_;
    Settings settings_;
    bool dragging_ = false;
    int moves_ = 0;
    Point pressPoint_;
    double grip_ = 0;    ///< The pointer's y less the clip's, at the press.
    double bottom_ = 0;  ///< The smallest y at which the clip rests.
    Sample newer_;
    Sample older_;
};

}  // namespace marivelle
