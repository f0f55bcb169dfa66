/*
 * Ties scene keys to functions that build the scenes, so that the holder of the registry can open
 * one by its key without knowing its class. No scene is built while the registry is filled: it
 * receives functions, and a call to one of them makes a new scene.
 */
#include "app/Scenes.h"

#include "comics/Comic.h"
#include "comics/Comic1_Level1.h"
#include "comics/Comic2_Level2.h"
#include "comics/Comic3_Level3.h"
#include "comics/Comic4_Level4.h"
#include "comics/Comic5_Level5.h"
#include "front/Selection.h"
#include "front/Welcome.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"

namespace marivelle {
namespace {

// Returns the base type, so that the functions for different scenes share one signature and fit
// one registry.
template <class Scene>
Owned<LoadedScene> make(SceneHost& host, Clip& parent) {
    return makeView<Scene>(host, parent);
}

}  // namespace

SceneRegistry allScenes() {
    SceneRegistry scenes;
    scenes[SceneKey::Welcome] = make<front::Welcome>;
    scenes[SceneKey::LevelSelection] = make<front::Selection>;
    // The comics register the wrapper scene, which makes its page in Main(), not when it is
    // constructed.
    scenes[SceneKey::Comic1] = make<comics::Comic<comics::Comic1_Level1>>;
    scenes[SceneKey::Comic2] = make<comics::Comic<comics::Comic2_Level2>>;
    scenes[SceneKey::Comic3] = make<comics::Comic<comics::Comic3_Level3>>;
    scenes[SceneKey::Comic4] = make<comics::Comic<comics::Comic4_Level4>>;
    scenes[SceneKey::Comic5] = make<comics::Comic<comics::Comic5_Level5>>;
    scenes[SceneKey::Level1] = make<level1::Level1>;
    scenes[SceneKey::Level2] = make<level2::Level2>;
    scenes[SceneKey::Level3] = make<level3::Level3>;
    scenes[SceneKey::Level4] = make<level4::Level4>;
    scenes[SceneKey::Level5] = make<level5::Level5>;
    return scenes;
}

}  // namespace marivelle
