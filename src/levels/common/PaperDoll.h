#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/Scope.h"

namespace marivelle {

/// Keeps a figure dressed in a look, through every pose. The art holds layers: clips named after a slot, as
/// many of each name as the drawing order needs, with one frame per item key. Only that frame's parts exist.
/// A layer that has no frame for the key, as when nothing is worn, shows its first.
class PaperDoll final {
public:
    struct Slot {
        std::string_view layer;
        const std::string& key;  ///< Lives in the look state, which outlives the doll.
    };

    PaperDoll(Clip& wearer, std::vector<Slot> slots);

    /// Shows what has changed in the look.
    void refresh() const;

private:
    Scope scope_;
    std::vector<Slot> slots_;
};

}  // namespace marivelle
