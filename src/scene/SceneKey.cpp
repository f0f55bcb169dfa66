/*
 * Translates scene keys and states to their names, and a name back to its scene key. Both
 * directions go by position, so each table must list its names in the order of its enum in the
 * header.
 */
#include "scene/SceneKey.h"

#include <algorithm>
#include <array>

namespace marivelle {
namespace {

constexpr auto keyNames =
    std::to_array<std::string_view>({"Welcome", "LevelSelection", "Comic1", "Comic2", "Comic3", "Comic4",
                                     "Comic5", "Level1", "Level2", "Level3", "Level4", "Level5"});

constexpr auto stateNames = std::to_array<std::string_view>(
    {"welcome", "credits", "parents", "instructions", "selection", "comic", "game", "endScreen", "levelUp"});

}  // namespace

std::string_view nameOf(SceneKey key) {
    return keyNames.at(static_cast<std::size_t>(key));
}

std::optional<SceneKey> sceneKeyNamed(std::string_view name) {
    // The match is exact, case included. "Level1" stands at index 7, which is the value of
    // SceneKey::Level1.
    const auto* const found = std::ranges::find(keyNames, name);
    if (found == keyNames.end()) return std::nullopt;
    return static_cast<SceneKey>(found - keyNames.begin());
}

std::string_view nameOf(SceneState state) {
    return stateNames.at(static_cast<std::size_t>(state));
}

}  // namespace marivelle
