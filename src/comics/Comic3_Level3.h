#pragma once

#include "comics/ComicPage.h"

namespace marivelle::comics {

/// The third comic: the player chooses a dog, and Marivelle coaxes it out of bed for a walk.
class Comic3_Level3 final : public ComicPage {
public:
    Comic3_Level3(SceneHost& host, Clip& parent);

private:
    void chooseDog();
    void openStory();
    void wakeUp();
    void showSleepingDog();
    void showDream();
    void findDogLazy();
    void wonderWhere();
    void askWhere();
    void wakeDog();
    void askForDress();

    void showBackground(int number);
    /// Takes the heroine and her box out of the picture.
    void leave();
    void comeBack();
    void placeBox(double y, int frame);
    std::string dogName() const;
};

}  // namespace marivelle::comics
