#pragma once

#include <string>

#include "levels/common/Confetti.h"
#include "levels/common/LevelScene.h"
#include "widgets/PressLook.h"
#include "widgets/Typewriter.h"

namespace marivelle {

/// Closes a level: confetti falls, the heroine drops in and speaks, and OK completes the level. The art is
/// the level's `EndScreen` class, holding `char`, `tBox` and `btnOK`.
class EndScreen : public Screen {
public:
    struct Speech {
        std::string line;
        SpeechLayout layout;
    };

    /// `standY` is where `char` lands; `boxReach`, how low words may come in `tBox`: just above the
    /// stitching along the foot of its frame.
    EndScreen(LevelScene& level, double standY, double boxReach, const Speech& speech);

protected:
    /// The speaker has landed, and the box is about to open.
    virtual void onCharCame() {}
    /// The line stands whole.
    virtual void onTyped() { appearBtnOk(); }
    virtual void onOk();

    /// Empties the box and makes this the line to be typed next.
    void prepare(const Speech& speech);
    /// Drops a speaker in, then opens the box and types.
    void dropIn(Clip& speaker, double standY);
    void startTextAnim();
    void appearBtnOk();

    LevelScene& level;
    PressLook pressLook;
    bool okAppearsWithSound = true;

private:
    void openBox();

    Typewriter typewriter_;
    double boxReach_;
    std::string nextTxt_;
    Owned<Confetti> confetti_;
};

}  // namespace marivelle
