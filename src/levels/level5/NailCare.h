#pragma once

#include <functional>
#include <optional>

#include "levels/common/StepScreen.h"
#include "levels/level5/SalonHand.h"

namespace marivelle::level5 {

/// The salon's seven tools and what each does to one hand.
class NailCare final {
public:
    struct Events {
        std::function<void(std::string_view button)> used;
        Action dried;
    };

    NailCare(StepScreen& screen, SalonHand& hand, Events events);

    /// Hands out the tool of that tray button, if it has one. A brush needs a colour or a design.
    void take(Clip& button);
    bool busy() const { return busy_; }
    void move(Point pointer);
    /// Sends the tool home, unless it is in the middle of a snip, a drop or a flinch.
    void letGo();

private:
    using Wanted = std::function<bool(const Nail&)>;

    void showHint(const Tool& tool);
    /// The first nail of that kind under the tool's working part.
    std::optional<int> nailAtTool(const Wanted& wanted) const;
    bool allCut() const;

    void cut();
    void flinch();
    void file();
    void dropOil();
    void dry(Point pointer);
    void wipe();
    void paint(std::string Nail::*layer, const std::string& key);

    void sparkleOn(int nail);
    void tookEffect();
    void praiseFifthUse();

    StepScreen& screen_;
    SalonHand& hand_;
    Events events_;
    Scope scope_;
    ClipPtr sparkle_;
    bool busy_ = false;
    int uses_ = 0;  ///< Since the tool was picked up.
    bool praised_ = false;
};

}  // namespace marivelle::level5
