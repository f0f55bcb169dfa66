#pragma once

#include <string>
#include <vector>

#include "stage/Scope.h"

namespace marivelle {

/// Darkens and shrinks a button while it is pressed. It never acts: the screen does that, on tap or release.
/// Make it before the screen's own listeners, so that their tweens have the last word.
class PressLook final {
public:
    /// Serves the clips of these names inside `screen`; any release there lets go.
    explicit PressLook(Clip& screen, std::vector<std::string> buttons = {});

    /// Gives the look to a clip that is not itself the one pressed.
    void press(Clip& button);
    /// Takes the look off at once.
    void reset();

private:
    void release();

    Scope scope_;
    std::vector<std::string> buttons_;
    ClipPtr pressed_;
};

}  // namespace marivelle
