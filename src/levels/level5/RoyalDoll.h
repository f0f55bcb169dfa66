#pragma once

#include "levels/level5/Look.h"
#include "stage/Scope.h"

namespace marivelle::level5 {

/// Keeps a figure dressed in the royal look, in every pose.
class RoyalDoll final {
public:
    RoyalDoll(Clip& figure, const RoyalLook& look) : scope_(figure), look_(look) { refresh(); }

    /// Shows a change of the look.
    void refresh();

private:
    Scope scope_;
    const RoyalLook& look_;
};

}  // namespace marivelle::level5
