/*
 * Keeps a set of zones and gives each one out once, when a point or a tool's bounds first touch
 * it; `arm` replaces the whole set.
 */
#include "levels/common/ZoneSweep.h"

namespace marivelle {

std::vector<std::string> numbered(std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(std::string(stem) + std::to_string(i));
    return names;
}

void ZoneSweep::arm(const Clip& holder, const std::vector<std::string>& paths) {
    left_.clear();
    for (const std::string& path : paths) left_.push_back(holder.at(path).share());
}

template <class Test>
std::vector<ClipPtr> ZoneSweep::consumeIf(const Test& touched) {
    std::vector<ClipPtr> consumed;
    // One call can take several zones, as all that are touched leave the set together; the rest
    // stay for later calls.
    std::erase_if(left_, [&](const ClipPtr& zone) {
        if (!touched(zone->bounds())) return false;
        consumed.push_back(zone);
        return true;
    });
    return consumed;
}

std::vector<ClipPtr> ZoneSweep::consume(Point point) {
    return consumeIf([point](const Rect& zone) { return zone.contains(point); });
}

std::vector<ClipPtr> ZoneSweep::consume(const Node& tool) {
    return consumeIf([box = tool.bounds()](const Rect& zone) { return zone.overlaps(box); });
}

}  // namespace marivelle
