#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"

namespace marivelle {

/// "hitF", 3 gives "hitF1", "hitF2", "hitF3".
std::vector<std::string> numbered(std::string_view stem, int count);

/// The zones that a tool has yet to touch before its step is done.
class ZoneSweep final {
public:
    /// Starts again with all of these zones of `holder`.
    void arm(const Clip& holder, const std::vector<std::string>& paths);

    /// Each uses up the zones that hold the point or overlap the node, and returns them.
    std::vector<ClipPtr> consume(Point point);
    std::vector<ClipPtr> consume(const Node& tool);
    const std::vector<ClipPtr>& left() const { return left_; }
    bool done() const { return left_.empty(); }

private:
    template <class Test>
    std::vector<ClipPtr> consumeIf(const Test& touched);

    std::vector<ClipPtr> left_;
};

}  // namespace marivelle
