/*
 * Runs a level as a chain of single screens, each made by the level's own factory methods. Every
 * change goes through `leaveScreen`, which sets the state, clears the host's graphics and destroys
 * the old screen before the next is made.
 */
#include "levels/common/LevelScene.h"

#include <sstream>

namespace marivelle {

LookValue::LookValue(double value) {
    std::ostringstream out;
    // Stream output drops trailing zeros: 2.0 is written "2" and 0.5 is written "0.5".
    out << value;
    text = out.str();
}

std::string LevelScene::symbol(std::string_view stem) const {
    return std::string(stem) + "_Level" + std::to_string(chapter_);
}

void LevelScene::resetScore() {
    currentLevel_ = 1;
    resetLook();
}

void LevelScene::Main() {
    fadeInFromBlack();
    startLevel();
}

void LevelScene::clearGraphics() {
    host().clearGraphics();
    screen_.reset();
}

std::optional<std::string> LevelScene::lookValue(std::string_view name) const {
    const LookValues values = lookValues();
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second.text);
}

void LevelScene::leaveScreen(SceneState next) {
    GameStateG = next;
    host().clearGraphics1();
    screen_.reset();
}

void LevelScene::startLevel() {
    leaveScreen(SceneState::game);
    // Music is decided only on entering the first step, so later steps leave the choice alone.
    if (currentLevel_ == 1) host().decideMusic();
    screen_ = makeStep(currentLevel_);
}

void LevelScene::startNextStep() {
    ++currentLevel_;
    startLevel();
}

void LevelScene::createMiniGame() {
    leaveScreen(SceneState::game);
    screen_ = makeMiniGame();
}

void LevelScene::createEndScreen() {
    leaveScreen(SceneState::endScreen);
    screen_ = makeEndScreen();
}

void LevelScene::complete() {
    host().gameData().markPlayed(chapter_);
    host().gameData().updateSharedObject();
    host().showLevelup();
}

}  // namespace marivelle
