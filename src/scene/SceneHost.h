#pragma once

#include <string_view>

#include "GameURL/URLHandler.h"
#include "base/Random.h"
#include "data/GameData.h"
#include "scene/SceneKey.h"

namespace marivelle {

/// The x of everything that hugs an edge of the screen, chosen once from the screen's aspect.
struct Layout {
    double panelPosX = 0;
    double hudPosX = 0;
    double settingPosX = 0;
    double rateUsPosX = 0;
    double skipPosX = 0;
    double nextPosX = 0;
    double prevPosX = 0;
};

/// What the title's two switches turn off.
enum class SoundSwitch { music, effects };

/// The shell, as scenes see it. It outlives every scene.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    /// Plays or stops the sound with that effect name. An unknown name is silent.
    virtual void playEffects(std::string_view name) = 0;
    /// Starts the music that goes with the shown scene's state.
    virtual void decideMusic() = 0;
    virtual bool isOn(SoundSwitch which) const = 0;
    virtual void setSwitch(SoundSwitch which, bool on) = 0;

    /// Drops the shown scene at once, and loads another.
    virtual void loadRequiredGame(SceneKey key) = 0;
    /// Takes the level-complete screen and the pause popup off, and stops every effect and the music.
    virtual void clearGraphics() = 0;
    /// The same, but the music plays on.
    virtual void clearGraphics1() = 0;
    /// Clears the level and shows the level-complete screen over it.
    virtual void showLevelup() = 0;
    /// The pause popup is up. Stopwatches stand still meanwhile.
    virtual bool paused() const = 0;

    virtual const Layout& layout() const = 0;
    virtual GameData& gameData() = 0;
    virtual URLHandler& links() = 0;
    virtual Random& random() = 0;
};

}  // namespace marivelle
