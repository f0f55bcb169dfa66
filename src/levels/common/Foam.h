#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "stage/Scope.h"

namespace marivelle {

class TrayScreen;

/// Puffs of foam on the screen, from lathering to rinsing.
class Foam final {
public:
    static constexpr std::size_t uncapped = std::numeric_limits<std::size_t>::max();

    /// Falls run in the screen's own scope, so they may outlast this object. At most `cap` puffs stand.
    Foam(TrayScreen& screen, std::size_t cap, double fallSeconds = 1);

    /// Grows that many puffs at the point, in front of all but the tools: the tray, the hints on show and
    /// the tool in the hand stay in front of them. The cap limits only the picture and never the step.
    void grow(std::string_view symbol, Point position, double scale, std::size_t count);
    /// From now on, puffs show only inside that shape, which keeps its own place in the tree.
    void keepWithin(Node& area) { area_ = area.shared_from_this(); }
    /// Washes off the puffs that hold the point.
    void rinseAt(Point point);
    /// Lets every puff sink away by `least` to `most` units.
    void dropAll(int least, int most);
    bool empty() const { return puffs_.empty(); }
    std::size_t size() const { return puffs_.size(); }

private:
    void add(std::string_view symbol, Point position, double scale);
    void fall(Clip& puff, int distance, Ease ease);

    TrayScreen& screen_;
    Scope& scope_;
    Random& random_;
    std::size_t cap_;
    double fallSeconds_;
    std::shared_ptr<Node> area_;
    std::vector<ClipPtr> puffs_;
};

}  // namespace marivelle
