#pragma once

#include <vector>

#include "stage/Scope.h"

namespace marivelle {

/// The coming and going of a popup: its dimming layer `blackPatch` fades while its boxes spring open or shut.
class Popup final {
public:
    /// Starts the opening.
    Popup(Clip& popup, const std::vector<Clip*>& boxes);

    /// Runs `closed` when the dimming has faded. A second call starts the fade again and replaces `closed`.
    void close(Action closed);
    bool closing() const { return closing_; }

private:
    Scope scope_;
    std::vector<ClipPtr> boxes_;
    bool closing_ = false;
};

}  // namespace marivelle
