#pragma once

#include <string>

#include "levels/common/TrayScreen.h"
#include "levels/level1/Face.h"

namespace marivelle::level1 {

/// Level 1's step screen: her face in the mirror, and eleven pages of tools from soap to hairstyles.
class Level1_A final : public TrayScreen {
public:
    Level1_A(LevelScene& level, Look& look);

    Look& look;
    Face face;
    /// Notes `shade` as the one last brushed on in full. False if it already was: the same shade again earns
    /// no second celebration.
    bool notePowderApplied(const std::string& shade) {
        if (appliedCompactPowder_ == shade) return false;
        appliedCompactPowder_ = shade;
        return true;
    }

    void stopPulse() override;
    /// Puts the hint bubble back at rest.
    void resetHint() { at("bubbleH").gotoAndStop(1); }

private:
    std::unique_ptr<Station> makeStation(int page) override;
    void next() override;
    void prev() override;
    bool dropsOnFlyHome() const override { return true; }
    bool movesStopRub() const override { return true; }
    bool handsPulseOverOnTurn(bool forward) const override { return forward; }
    void shutEyes() override { face.closeEyes(); }
    void openEyes() override { face.openEyes(); }
    void hushClock();
    void removeMakeup();

    Pulse nextPulse_;
    std::string appliedCompactPowder_;
};

/// A page of level 1's tray.
class FaceStation : public Station {
protected:
    explicit FaceStation(Level1_A& owner)
        : screen(owner), look(owner.look), face(owner.face), hand(owner.hand) {}

    bool onFace(Point point) const { return screen.at("faceHit").holds(point); }

    Level1_A& screen;
    Look& look;
    Face& face;
    Hand& hand;
};

}  // namespace marivelle::level1
