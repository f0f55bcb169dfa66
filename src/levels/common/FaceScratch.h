#pragma once

#include <utility>

#include "levels/common/Painter.h"
#include "levels/common/StepScreen.h"
#include "levels/common/ZoneSweep.h"

namespace marivelle {

/// Spreading a layer over the whole face, or wiping one off, with the tool in the hand. Once begun, the tool
/// stays on the pointer until it has touched all of the screen's zones `hitF1` to `hitF21`.
class FaceScratch final {
public:
    FaceScratch(StepScreen& screen, Node& layer, StrokeMask effect, double width)
        : FaceScratch(screen, layer, effect, Stroke(width)) {}
    /// Goes on along a line that was begun before.
    FaceScratch(StepScreen& screen, Node& layer, StrokeMask effect, Stroke line)
        : screen_(screen), painter_(std::move(line)) {
        layer.visible = true;
        painter_.mask(layer, effect);
        zones_.arm(screen.clip(), numbered("hitF", 21));
    }

    const Stroke& line() const { return painter_.line(); }
    /// The last move touched a zone that no move had touched before.
    bool touchedNew() const { return touchedNew_; }

    /// One move over the face, with the whole tool or with its tip. True, and celebrated, if it finishes.
    bool rub(Point pointer) { return stroke(pointer, pointer, screen_.hand.clip()); }
    bool brush(Point pointer) { return stroke(pointer, screen_.hand.tipPoint(), screen_.hand.tip()); }

private:
    bool stroke(Point pointer, Point point, const Node& touching) {
        screen_.rubSound.play();
        painter_.paint(pointer, point);
        screen_.hand.sticky = true;
        touchedNew_ = !zones_.consume(touching).empty();
        if (!zones_.done()) return false;
        screen_.hints.learn(*screen_.hand.tool());
        screen_.fx.celebrateBriefly();
        return true;
    }

    StepScreen& screen_;
    Painter painter_;
    ZoneSweep zones_;
    bool touchedNew_ = false;
};

}  // namespace marivelle
