#pragma once

#include "levels/common/Coat.h"
#include "levels/common/Tasks.h"
#include "levels/level1/Level1_A.h"

namespace marivelle::level1 {

/// The home-made cleanser, spread with the palm and wiped off with cotton. Its jar leads to the mini game.
class CleanserStation final : public FaceStation {
public:
    explicit CleanserStation(Level1_A& owner);

    std::string_view firstItem() const override;
    void arrive() override;
    void leave() override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void putBack(const Tool& tool) override;

private:
    bool jarFilled() const { return look.facialCleanserColor != "empty"; }
    void blinkPrompt();
    void openMiniGame();
    void takePalm();
    void takeCotton();
    void spread(Point pointer);
    void wipe(Point pointer);

    Scope scope_;
    Clip& cleanser_;
    Coat coat_;
    TaskList tasks_;
    Task hold_;  ///< The finger rests on the filled jar.
    ClipPtr prompt_;
};

}  // namespace marivelle::level1
