#pragma once

#include <optional>
#include <utility>

#include "levels/common/FaceScratch.h"

namespace marivelle {

/// A layer that one tool spreads over the whole face and another wipes off again, as a cleanser is. Each is
/// drawn or erased under the tool, stroke by stroke, and the coat is on from the stroke that covers the face
/// to the one that clears it.
class Coat final {
public:
    /// A coat that is `on` from the start is there to be wiped off.
    Coat(StepScreen& screen, Clip& layer, bool on = false) : screen_(screen), layer_(layer), on_(on) {}

    bool on() const { return on_; }
    /// The tool in the hand has something to do.
    bool working() const { return scratch_.has_value(); }

    /// At the pick-up of the tool that spreads it, if it is not on yet: a stroke `width` wide shows it.
    void spreadWith(double width) {
        if (!on_) scratch_.emplace(screen_, layer_, StrokeMask::reveal, width);
    }
    /// At the pick-up of the tool that wipes it, if it is on.
    void wipeWith(double width) { wipe(Stroke(width)); }
    /// The same, but from now until it is off it shows only where the last spreading on this screen went: the
    /// face is bare again where that left gaps, though the coat had covered it whole.
    void wipeSpreadWith(double width) {
        if (!on_ || !spread_) return wipeWith(width);
        cut_.emplace(width);
        cut_->coverAllBut(*spread_);
        wipe(*cut_);
    }
    /// A stroke of the tool in the hand. True on the one that covers or clears the face.
    bool rub(Point pointer) { return turnsOver(scratch_ && scratch_->rub(pointer)); }
    /// The same with the tool's tip, as a brush spreads.
    bool brush(Point pointer) { return turnsOver(scratch_ && scratch_->brush(pointer)); }
    /// The last stroke reached a part of the face that the tool had not reached since it was picked up.
    bool touchedNew() const { return scratch_ && scratch_->touchedNew(); }
    /// The tool sets off home: the coat shows whole if it is on, or as far as a wipe has left it to show, and
    /// not at all if it is off.
    void settle() {
        scratch_.reset();
        layer_.visible = on_;
        if (!on_) {
            cut_.reset();
        } else if (cut_) {
            layer_.setMask(*cut_, StrokeMask::erase);
        }
    }
    /// Takes it off at once, with the hand empty.
    void clear() {
        on_ = false;
        settle();
    }

private:
    void wipe(Stroke line) {
        if (on_) scratch_.emplace(screen_, layer_, StrokeMask::erase, std::move(line));
    }
    bool turnsOver(bool finished) {
        if (!finished) return false;
        on_ = !on_;
        if (on_) spread_ = scratch_->line();
        return true;
    }

    StepScreen& screen_;
    Clip& layer_;
    bool on_ = false;
    std::optional<FaceScratch> scratch_;
    std::optional<Stroke> spread_;  ///< The line that put it on last.
    std::optional<Stroke> cut_;     ///< Drawn over all that `spread_` left bare, and on by the wipe.
};

}  // namespace marivelle
