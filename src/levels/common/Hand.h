#pragma once

#include <utility>

#include "levels/common/ToolAtWork.h"
#include "stage/Scope.h"

namespace marivelle {

/// Carries one tool at a time: from the tray, along with the pointer, and home again.
class Hand final {
public:
    Hand(Clip& screen, PlayEffect effects) : scope_(screen), work_(std::move(effects)) {}

    /// Set by a rule whose work, once begun, must be finished: the tool then outlasts a lifted finger.
    bool sticky = false;

    /// Puts a new clip of the tool on the pointer, in front of everything. `item` may be null.
    Clip& take(const Tool& tool, Clip* item);
    /// Flies the tool home, gives its tray item its look back, and then runs `landed` with the hand empty.
    void flyHome(Action landed = {});
    /// The tool is used up where it is. Its tray item keeps the look that it has.
    void drop();
    /// The tool is back on the tray at once.
    void putAway();

    /// Null if the hand is empty. A tool on its way home is still held.
    const Tool* tool() const { return work_.tool(); }
    bool holds(const Tool& tool) const { return work_.tool() == &tool; }
    bool flying() const { return flight_.running(); }
    /// A tool is on the pointer.
    bool working() const { return work_.tool() != nullptr && !flying(); }

    // Only while a tool is held.
    Clip& clip() const { return *clip_; }
    Clip& tip() const { return clip_->at("hit"); }
    Point tipPoint() const { return tip().bounds().centre(); }

private:
    Scope scope_;
    ToolAtWork work_;
    ClipPtr clip_;
    Task flight_;
};

}  // namespace marivelle
