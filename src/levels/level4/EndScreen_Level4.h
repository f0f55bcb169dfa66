#pragma once

#include "levels/common/EndScreen.h"
#include "levels/level4/Outfit.h"

namespace marivelle::level4 {

/// She shows off what was chosen for her, and goes back to her homework.
class EndScreen_Level4 final : public EndScreen {
public:
    EndScreen_Level4(LevelScene& level, const Look& look)
        : EndScreen(level, 250, 64, {line, {370, 100, -187, -8, 23}}), doll_(at("char"), outfit(look)) {}

private:
    static constexpr const char* line =
        "Ahh, I feel so good and refreshed! Now I will get on with my English essay.";

    void onOk() override {
        level.resetScore();
        EndScreen::onOk();
    }

    PaperDoll doll_;
};

}  // namespace marivelle::level4
