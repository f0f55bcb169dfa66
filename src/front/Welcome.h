#pragma once

#include "front/InfoPopup.h"
#include "front/WelcomeScreen.h"
#include "scene/LoadedScene.h"

namespace marivelle::front {

/// The scene of the title, with at most one popup over it.
class Welcome final : public LoadedScene {
public:
    Welcome(SceneHost& host, Clip& parent) : LoadedScene(host, parent) {}

    void Main() override;
    void clearGraphics() override;
    void closePopup() override;

private:
    void openPopup(SceneState which);

    Owned<WelcomeScreen> welcomeScreen_;
    Owned<InfoPopup> popup_;
};

}  // namespace marivelle::front
