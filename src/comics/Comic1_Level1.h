#pragma once

#include "comics/ComicPage.h"

namespace marivelle::comics {

/// The first comic: Marivelle picks a lipstick for a party, and finds pimples in her mirror.
class Comic1_Level1 final : public ComicPage {
public:
    Comic1_Level1(SceneHost& host, Clip& parent);

private:
    void askForLipstick();
    void goToMirror();
    void findPimples();

    Clip& heroine_;
};

}  // namespace marivelle::comics
