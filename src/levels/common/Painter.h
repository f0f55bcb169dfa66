#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "stage/Node.h"
#include "stage/Stroke.h"

namespace marivelle {

/// One go of painting: a single line along which layers appear or vanish. Its masks come off when it ends.
class Painter final {
public:
    explicit Painter(double width) : stroke_(width) {}
    /// Draws on along a line that was begun before.
    explicit Painter(Stroke line) : stroke_(std::move(line)) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() {
        for (const auto& layer : layers_) layer->clearMasks();
    }

    void mask(Node& layer, StrokeMask effect) {
        layer.setMask(stroke_, effect);
        layers_.push_back(layer.shared_from_this());
    }

    const Stroke& line() const { return stroke_; }

    /// Draws on to `point`. The line's first piece starts at the finger.
    void paint(Point pointer, Point point) {
        if (!started_) stroke_.moveTo(pointer);
        started_ = true;
        stroke_.lineTo(point);
    }

private:
    Stroke stroke_;
    bool started_ = false;
    std::vector<std::shared_ptr<Node>> layers_;
};

}  // namespace marivelle
