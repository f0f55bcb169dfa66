#pragma once

#include "scene/LoadedScene.h"

namespace marivelle {

/// Every scene of the game, fresh for one run.
SceneRegistry allScenes();

}  // namespace marivelle
