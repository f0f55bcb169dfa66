#pragma once

#include "levels/common/EndScreen.h"
#include "levels/level2/Head.h"

namespace marivelle::level2 {

/// She is relieved if the ink is gone from both her face and her hair.
class EndScreen_Level2 final : public EndScreen {
public:
    EndScreen_Level2(LevelScene& level, Look& look);

private:
    Head head_;
};

}  // namespace marivelle::level2
