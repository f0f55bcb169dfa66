#pragma once

#include <memory>

#include "base/Geometry.h"
#include "platform/DrawList.h"

namespace marivelle {

/// One round-tipped line painted across the stage, for nodes to be revealed or erased along. Each segment is
/// stamped into one buffer, so drawing costs the same however long the line has grown.
class Stroke final {
public:
    explicit Stroke(double width) : radius_(width / 2) {}

    /// Puts the pen down without drawing.
    void moveTo(Point point) { pen_ = point; }
    void lineTo(Point point);

    bool covers(Point point) const;
    std::shared_ptr<const Coverage> coverage() const { return coverage_; }

private:
    double radius_;
    Point pen_;
    std::shared_ptr<Coverage> coverage_ = std::make_shared<Coverage>();
};

}  // namespace marivelle
