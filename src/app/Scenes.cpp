#include "app/Scenes.h"

#include "front/Selection.h"
#include "front/Welcome.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"

namespace marivelle {
namespace {

template <class Scene>
Owned<LoadedScene> make(SceneHost& host, Clip& parent) {
    return makeView<Scene>(host, parent);
}

}  // namespace

SceneRegistry allScenes() {
    SceneRegistry scenes;
    scenes[SceneKey::Welcome] = make<front::Welcome>;
    scenes[SceneKey::LevelSelection] = make<front::Selection>;
    scenes[SceneKey::Level1] = make<level1::Level1>;
    scenes[SceneKey::Level2] = make<level2::Level2>;
    scenes[SceneKey::Level4] = make<level4::Level4>;
    scenes[SceneKey::Level5] = make<level5::Level5>;
    return scenes;
}

}  // namespace marivelle
