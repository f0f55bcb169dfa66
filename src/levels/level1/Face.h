#pragma once

#include <optional>
#include <string>

#include "levels/common/Painter.h"
#include "levels/level1/Look.h"
#include "stage/Scope.h"

namespace marivelle::level1 {

/// The heroine's face in close-up, kept in step with the look state: on the step screen and the end screen.
class Face final {
public:
    /// The frames of a pimple.
    enum PimpleFrame { sore = 1, washed, cleansed, popped };

    /// Dresses the clip, and whatever of it is made anew when she blinks or shuts her eyes.
    Face(Clip& face, const Look& look);

    Clip& at(std::string_view path) const { return scope_.clip().at(path); }
    /// Its alpha is the amount that is on. The look state knows only of a full coat.
    Clip& concealer() const { return at("face2.concealerEffectMC"); }
    // These count from 0.
    Clip& pimple(int index) const { return at("pimple" + std::to_string(index + 1)); }
    Clip& browHair(int brow, int hair) const;

    /// Shows the look state's make-up, hair and dark circles again after it has changed.
    void dress();
    void showPowder();
    /// Moves the pimples that are still sore on to their washed look.
    void washPimples();
    void openEyes();
    void closeEyes();
    /// Adds or takes off one coat of gloss.
    void stepGloss(int coats);
    bool glossy() const;
    void shineHair();

    /// Until `endPainting`, the worn look of that kind gives way to `key` along the painter's line.
    Painter& beginPainting(Makeup kind, std::string_view key, double width);
    void endPainting();

private:
    struct Painting {
        Painting(Makeup what, std::string_view item, double width) : kind(what), key(item), painter(width) {}

        Makeup kind;
        std::string key;
        Painter painter;
    };

    Clip& eye(int side) const { return at("eyes.eye" + std::to_string(side + 1)); }
    void dressParts();
    void dressPart(Clip& part);
    void dressPlace(Makeup kind, const Clip& place);

    Scope scope_;
    const Look& look_;
    std::optional<Painting> painting_;
};

}  // namespace marivelle::level1
