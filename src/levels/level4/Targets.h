#pragma once

#include "levels/common/ZoneSweep.h"

namespace marivelle::level4 {

/// Zones of her hair that twinkle until the tool has touched them.
class Targets final {
public:
    void show(const Clip& holder, const std::vector<std::string>& paths) {
        zones_.arm(holder, paths);
        for (const ClipPtr& zone : zones_.left()) zone->visible = true;
    }

    void hide() const {
        for (const ClipPtr& zone : zones_.left()) zone->visible = false;
    }

    /// Uses up those that a point or a node touches, and counts them.
    std::size_t consume(const auto& touching) {
        const std::vector<ClipPtr> touched = zones_.consume(touching);
        for (const ClipPtr& zone : touched) zone->visible = false;
        return touched.size();
    }

    std::size_t left() const { return zones_.left().size(); }

private:
    ZoneSweep zones_;
};

}  // namespace marivelle::level4
