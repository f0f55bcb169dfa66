#include "app/Scenes.h"

#include "levels/level1/Level1.h"

namespace marivelle {
namespace {

template <class Scene>
Owned<LoadedScene> make(SceneHost& host, Clip& parent) {
    return makeView<Scene>(host, parent);
}

}  // namespace

SceneRegistry allScenes() {
    SceneRegistry scenes;
    scenes[SceneKey::Level1] = make<level1::Level1>;
    return scenes;
}

}  // namespace marivelle
