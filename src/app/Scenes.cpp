#include "app/Scenes.h"

namespace marivelle {

SceneRegistry allScenes() {
    SceneRegistry scenes;
    return scenes;
}

}  // namespace marivelle
