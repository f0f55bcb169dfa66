#pragma once

#include <array>

#include "base/Random.h"
#include "levels/common/WaterDrops.h"
#include "levels/level2/Look.h"
#include "stage/Scope.h"

namespace marivelle::level2 {

/// The heroine's inky head, on the step screen and the end screen, with all that is laid on it.
class Head final {
public:
    enum class Hair { tied, loose, towel };

    /// Shows the look state.
    Head(Clip& head, Look& look, Random& random);

    WaterDrops drops;

    Clip& at(std::string_view path) const { return scope_.clip().at(path); }

    void openEyes();
    void closeEyes();
    /// Takes that much ink off her face, and notes in the look state what is left.
    void fadeInk(double amount);

    /// The shower rinses a blob of conditioner out of her hair: it fades, whatever page comes next.
    void rinseOut(Clip& blob);

    void showHair(Hair hair);
    /// Loose hair changes from unwashed to washed over a moment, or back at once.
    void washHair();
    void unwashHair();

    // Eyes count from 0, the left one first.
    bool hasSlice(int eye) const { return slices_.at(eye) != nullptr; }
    void placeSlice(int eye);
    /// The slice falls off, if there is one.
    void dropSlice(int eye);
    void dropSlices();
    /// Lets the pressed clip fall off if it is a slice.
    void touch(const Clip& pressed);
    /// Takes away at once what is still falling.
    void clearFalling();

private:
    void clearFalling(int eye);

    Scope scope_;
    Look& look_;
    std::array<ClipPtr, 2> slices_;
    std::array<ClipPtr, 2> falling_;
};

}  // namespace marivelle::level2
