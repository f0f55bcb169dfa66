#pragma once

#include <optional>
#include <string_view>

namespace marivelle {

/// The scenes that can be asked for.
enum class SceneKey {
    Welcome,
    LevelSelection,
    Comic1,
    Comic2,
    Comic3,
    Comic4,
    Comic5,
    Level1,
    Level2,
    Level3,
    Level4,
    Level5,
};

/// Chapters count from 1.
constexpr SceneKey comicOf(int chapter) {
    return static_cast<SceneKey>(static_cast<int>(SceneKey::Comic1) + chapter - 1);
}

constexpr SceneKey levelOf(int chapter) {
    return static_cast<SceneKey>(static_cast<int>(SceneKey::Level1) + chapter - 1);
}

std::string_view nameOf(SceneKey key);
std::optional<SceneKey> sceneKeyNamed(std::string_view name);

/// What the shown scene is doing, which decides the back key's meaning and the music.
enum class SceneState { welcome, credits, parents, instructions, selection, comic, game, endScreen, levelUp };

std::string_view nameOf(SceneState state);

}  // namespace marivelle
