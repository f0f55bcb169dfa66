/*
 * Replaces one scene by another behind the loading screen. `load` reads the package at once, a
 * frame task decodes its pictures bit by bit, and the end of the animation builds the scene. It
 * leaves the old scene standing, since taking that down is the work of `removeGame`.
 */
#include "shell/Router.h"

#include "stage/Stage.h"

namespace marivelle {
namespace {

/// A few less than the loading animation lasts.
constexpr double framesForDecoding = 44;

std::string packageOf(SceneKey key) {
    return std::string(key == SceneKey::LevelSelection ? "Selection" : nameOf(key));
}

}  // namespace

Router::Router(SceneHost& host, Clip& shell, Packages& packages, SceneRegistry scenes, Action started)
    : host_(host),
      scope_(shell),
      packages_(packages),
      scenes_(std::move(scenes)),
      started_(std::move(started)),
      status_(shell.textAt("gtext")) {
    scope_.everyFrame([this] { packages_.prepare(1 / framesForDecoding); });
}

void Router::removeGame() {
    if (!scene_) return;
    scope_.stage().stopAllTweens();
    scene_->clearGraphics();
    scene_.reset();
}

void Router::load(SceneKey key) {
    // After a failure the animation may be over already, and would never start another scene.
    if (!loading_ || failed_) {
        loading_ = makeView<LoadingScreen>(scope_.clip(), host_.random(), [this] { startScene(); });
    }
    key_ = key;
    failed_ = false;
    status_.setText("");
    packages_.releaseScenes();
    read(key);
}

void Router::read(SceneKey key) {
    // Checked first, so that `startScene` can count on finding the key.
    if (!scenes_.contains(key)) return fail("load failed");
    try {
        packages_.open(packageOf(key));
    } catch (const AccessDenied&) {
        fail("security load failed");
    } catch (const LoadError&) {
        fail("load failed");
    }
}

void Router::fail(std::string_view status) {
    failed_ = true;
    status_.setText(status);
    status_.raise();
}

void Router::startScene() {
    if (failed_) return;
    // A full share covers all that is still waiting, for instance when a late request left the
    // animation too few frames.
    packages_.prepare(1);
    scene_ = scenes_.at(key_.value())(host_, scope_.clip());
    scene_->resetScore();
    scene_->Main();
    // Goes only after `Main` has built the first screen, so that the change stays covered.
    loading_.reset();
    started_();
}

}  // namespace marivelle
