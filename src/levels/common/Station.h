#pragma once

#include <string_view>

#include "levels/common/Tool.h"
#include "stage/Job.h"

namespace marivelle {

/// The rules of one tray page. A station is made with its page and dropped when the page is left, together
/// with whatever it holds: panels, prompts, half-finished work.
class Station {
public:
    virtual ~Station() = default;

    /// The item that pulses when the page comes.
    virtual std::string_view firstItem() const = 0;
    /// Its page stands still.
    virtual void arrive() {}
    /// Its page starts to go.
    virtual void leave() {}

    /// A press with an empty hand.
    virtual void press(const PointerEvent& event) = 0;
    /// A move with a tool on the pointer.
    virtual void move(const PointerEvent& /*event*/) {}
    /// A move with an empty hand. True if it rubs her.
    virtual bool stroke(const PointerEvent& /*event*/) { return false; }
    /// A press with a tool on the pointer, and any lift. Both come before a tool is let go.
    virtual void pressWithTool() {}
    virtual void lift() {}
    /// A tool sets off home.
    virtual void putBack(const Tool& /*tool*/) {}
    /// A rule of the page that keeps her eyes shut as a tool that shut them sets off home. She opens them
    /// otherwise.
    virtual bool keepsEyesShut(const Tool& /*tool*/) const { return false; }
    /// It is back in its place. The page's task list, if it has one that guides, leads on after this.
    virtual void landed(const Tool& /*tool*/) {}
};

}  // namespace marivelle
