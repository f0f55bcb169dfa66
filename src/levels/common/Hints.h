#pragma once

#include <vector>

#include "data/GameData.h"
#include "levels/common/Tool.h"
#include "stage/Clip.h"

namespace marivelle {

/// First-use hints: pictures that show where a tool works, at each pick-up until it has once taken effect.
class Hints final {
public:
    Hints(Clip& screen, GameData& gameData) : screen_(screen), gameData_(gameData) {}

    /// Shows the tool's pictures, each named "hint", if its hint is still due.
    void show(const Tool& tool);
    /// The pictures on show, in the tool's order; for rules that hide or mirror some of them.
    const std::vector<ClipPtr>& shown() const { return shown_; }
    void remove();
    /// Takes the pictures off, and remembers for good that this tool needs them no more.
    void learn(const Tool& tool);

private:
    Clip& screen_;
    GameData& gameData_;
    std::vector<ClipPtr> shown_;
};

}  // namespace marivelle
