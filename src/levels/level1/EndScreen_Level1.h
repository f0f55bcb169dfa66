#pragma once

#include "levels/common/EndScreen.h"
#include "levels/level1/Face.h"

namespace marivelle::level1 {

/// She looks at her new face, and is delighted if it has been properly cared for.
class EndScreen_Level1 final : public EndScreen {
public:
    EndScreen_Level1(LevelScene& level, const Look& look);

private:
    Face face_;
};

}  // namespace marivelle::level1
