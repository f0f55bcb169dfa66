#pragma once

#include "comics/ComicPage.h"

namespace marivelle::comics {

/// The fifth comic: school is out, and a messenger brings the prince's invitation.
class Comic5_Level5 final : public ComicPage {
public:
    Comic5_Level5(SceneHost& host, Clip& parent);

private:
    void offerCard();
    void openCard();
    /// Hides the box and whoever spoke last, and shapes the box for the next speaker.
    void clearStage(int boxFrame);
    void bringHeroine();

    Clip& heroine_;
    Clip& dog_;
};

}  // namespace marivelle::comics
