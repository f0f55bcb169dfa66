#pragma once

#include <map>
#include <string>

#include "scene/LoadedScene.h"

namespace marivelle {

/// One value of a look state, written out for play scripts.
struct LookValue {
    LookValue(std::string value = {}) : text(std::move(value)) {}
    LookValue(bool value) : text(value ? "true" : "false") {}
    LookValue(double value);

    std::string text;
};

using LookValues = std::map<std::string, LookValue, std::less<>>;

/// The controller of a level. It shows one screen at a time: a step, the mini game or the end screen. Each
/// level's own controller holds its look state, which is all that passes from one screen to the next.
class LevelScene : public LoadedScene {
public:
    int chapter() const { return chapter_; }
    /// A class of this level's art: "Spark2" gives "Spark2_Level1".
    std::string symbol(std::string_view stem) const;

    void resetScore() final;
    void Main() final;
    void clearGraphics() final;
    std::optional<std::string> lookValue(std::string_view name) const final;

    // Each of these drops the shown screen at once, also when that screen is the caller.
    void startLevel() final;
    void startNextStep();
    void createMiniGame();
    void createEndScreen();
    /// Marks the chapter played and hands over to the level-complete screen.
    void complete();

protected:
    LevelScene(SceneHost& host, Clip& parent, int chapter) : LoadedScene(host, parent), chapter_(chapter) {}

    virtual void resetLook() = 0;
    virtual LookValues lookValues() const = 0;

    // Each first puts back what its screen starts afresh.
    virtual Owned<Screen> makeStep(int step) = 0;
    virtual Owned<Screen> makeMiniGame() { return nullptr; }
    virtual Owned<Screen> makeEndScreen() = 0;

private:
    void leaveScreen(SceneState next);

    int chapter_;
    int currentLevel_ = 1;  ///< The step within the level: 1 or 2.
    Owned<Screen> screen_;
};

}  // namespace marivelle
