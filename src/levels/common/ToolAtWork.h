#pragma once

#include <utility>

#include "levels/common/Tool.h"
#include "stage/Clip.h"
#include "widgets/PlayEffect.h"

namespace marivelle {

/// What a tool does while it is out: its tray item takes the look that `away` gives it, and its loop is heard
/// until it is hushed. The hand keeps one for the tool that it carries; a tool that works where it lies,
/// pressed and never carried, keeps one of its own.
class ToolAtWork final {
public:
    explicit ToolAtWork(PlayEffect effects) : effects_(std::move(effects)) {}

    /// Starts the tool's loop and gives its tray item, which may be null, its look for while the tool is out.
    void begin(const Tool& tool, Clip* item);
    /// Stops the loop.
    void hush() const;
    /// The tool is back: its tray item gets the look that it had before.
    void end();
    /// The tool is done with, and its tray item keeps the look that it has.
    void forget();

    /// Null while no tool is out.
    const Tool* tool() const { return tool_; }
    /// Its tray item, or null.
    const Clip* item() const { return item_.get(); }

private:
    PlayEffect effects_;
    const Tool* tool_ = nullptr;
    ClipPtr item_;
    int itemFrame_ = 1;  ///< What the tray item showed before the tool went out.
};

}  // namespace marivelle
