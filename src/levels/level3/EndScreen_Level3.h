#pragma once

#include "levels/common/EndScreen.h"
#include "levels/level3/Look.h"

namespace marivelle::level3 {

/// She is pleased with a new dress, new hair and sunglasses, and with nothing less.
class EndScreen_Level3 final : public EndScreen {
public:
    EndScreen_Level3(LevelScene& level, const Outfit& outfit);

private:
    void onCharCame() override;

    PaperDoll doll_;
    bool stylish_;
};

}  // namespace marivelle::level3
