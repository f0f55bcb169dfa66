/*
 * Gives tests of step screens a host and a level to stand on, without a real shell. The host keeps
 * the name of each effect in a list, and the counts are taken from that list when asked, so they
 * run from the start of the test. The level answers its hooks with empty or null results, since
 * the tests make their screens on it directly.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/common/LevelScene.h"
#include "platform/MemoryStorage.h"
#include "scene/SceneHost.h"

namespace marivelle::test {

/// A shell that only hears which effects are played.
class QuietHost final : public SceneHost {
public:
    void playEffects(std::string_view name) override { heard.emplace_back(name); }
    void decideMusic() override {}
    bool isOn(SoundSwitch /*which*/) const override { return true; }
    void setSwitch(SoundSwitch /*which*/, bool /*on*/) override {}
    void loadRequiredGame(SceneKey /*key*/) override {}
    void clearGraphics() override {}
    void clearGraphics1() override {}
    void showLevelup() override {}
    bool paused() const override { return false; }
    const Layout& layout() const override { return layout_; }
    GameData& gameData() override { return data; }
    // Throws instead of answering, so a screen that asks for links fails its test at once.
    URLHandler& links() override { throw std::logic_error("a page opens no links"); }
    Random& random() override { return random_; }

    long chimes() const { return std::ranges::count(heard, "sparkle_effect_1"); }
    long exclamations() const {
        return std::ranges::count_if(heard, [](const std::string& name) { return name.starts_with("exp"); });
    }

    std::vector<std::string> heard;
    // Declared before data, which is built on it and so must be made later and destroyed sooner.
    MemoryStorage storage;
    GameData data{storage, "1.0.0"};

private:
    Layout layout_;
    Random random_{7};
};

class Level final : public LevelScene {
public:
    Level(SceneHost& host, Clip& parent) : LevelScene(host, parent, 1) {}

private:
    void resetLook() override {}
    LookValues lookValues() const override { return {}; }
    Owned<Screen> makeStep(int /*step*/) override { return nullptr; }
    Owned<Screen> makeEndScreen() override { return nullptr; }
};

}  // namespace marivelle::test
