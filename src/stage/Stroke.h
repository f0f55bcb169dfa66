#pragma once

#include <memory>

#include "base/Geometry.h"
#include "platform/DrawList.h"

namespace marivelle {

/// One round-tipped line painted across the stage, for nodes to be revealed or erased along. Each segment is
/// stamped into one buffer, so drawing costs the same however long the line has grown. A copy draws on into
/// the same buffer.
/// Whether a line covers that point of the stage, for the most part.
bool covered(const Coverage& coverage, Point point);

class Stroke final {
public:
    explicit Stroke(double width) : radius_(width / 2) {}

    /// Starts it as if it had been drawn over all that `other` has not.
    void coverAllBut(const Stroke& other);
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
