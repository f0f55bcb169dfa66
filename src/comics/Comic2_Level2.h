#pragma once

#include "comics/ComicPage.h"

namespace marivelle::comics {

/// The second comic: her sister's present is a doll that squirts ink.
class Comic2_Level2 final : public ComicPage {
public:
    Comic2_Level2(SceneHost& host, Clip& parent);

private:
    void askWhatIsInside();
    void offerGift();
    void openGift();
    void sprayInk();
    void sisterLaughs();
    void askForHelp();
    /// Hides the box and whoever spoke last, and shapes the box for the next speaker.
    void clearStage(int boxFrame);
    Clip& wrapGift(Point position, Action grown);

    Clip& sister_;
    Clip& heroine_;
};

}  // namespace marivelle::comics
