/*
 * Runs a real Shell on a platform of fakes. launch() hands it a package reader and a registry of
 * FakeScenes, start() brings it to a given scene, and the other helpers step it, touch clips by
 * name and read back what happened. Apart from start(), which launches if need be, the helpers
 * need a launched shell.
 */
#include "shell/ShellFixture.h"

#include "shell/MainSketch.h"

namespace marivelle {
namespace {

// Notes each call in the fixture's list, which it holds by reference, so the calls of successive
// scenes end up in one sequence.
class FakeScene final : public LoadedScene {
public:
    FakeScene(SceneHost& host, Clip& parent, SceneState first, Words& calls)
        : LoadedScene(host, parent), first_(first), calls_(calls) {}

    void resetScore() override { calls_.emplace_back("resetScore"); }
    void closePopup() override { calls_.emplace_back("closePopup"); }

    void Main() override {
        calls_.emplace_back("Main");
        GameStateG = first_;
    }

    void clearGraphics() override {
        calls_.emplace_back("clearGraphics");
        if (first_ == SceneState::game) host().clearGraphics();
    }

    void startLevel() override {
        calls_.emplace_back("startLevel");
        // The state is set before decideMusic(), which takes no argument, so the music is chosen
        // with the level already under way.
        host().clearGraphics1();
        GameStateG = SceneState::game;
        host().decideMusic();
    }

private:
    SceneState first_;
    Words& calls_;
};

}  // namespace

SceneRegistry ShellFixture::fakeScenes() {
    SceneRegistry scenes;
    const auto add = [&](SceneKey key, SceneState first) {
        if (unregistered.contains(key)) return;
        // The state is captured by value because the shell calls the factory long after add() has
        // returned.
        scenes[key] = [this, first](SceneHost& host, Clip& parent) {
            return makeView<FakeScene>(host, parent, first, sceneCalls);
        };
    };
    add(SceneKey::Welcome, SceneState::welcome);
    add(SceneKey::LevelSelection, SceneState::selection);
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        add(comicOf(chapter), SceneState::comic);
        add(levelOf(chapter), SceneState::game);
    }
    return scenes;
}

void ShellFixture::launch() {
    const PackageReader reader = [this](const std::string& name) {
        // Returns before onRead, so the main package is neither listed among the reads nor made to
        // fail.
        if (name == "Main") return sketchMainPackage();
        onRead(name);
        Manifest manifest;
        manifest.pictures.assign(picturesPerScene, {{}, {}, {}, 10, 10, {}});
        return std::make_shared<const Package>(manifest);
    };
    // The shell holds the device by reference, so it has to go before the device is replaced.
    // Storage is kept, and the new device starts with no requests.
    shell.reset();
    device.emplace(storage, model);
    shell.emplace(Platform{video, audio, storage, *device}, Shell::Setup{reader, fakeScenes(), 1, settings});
    send(DeviceEvent::activate);
}

void ShellFixture::start(SceneKey key) {
    if (!shell) launch();
    // Without a key the router has not been sent anywhere yet, so the splash is still playing.
    if (!shell->router().key()) wait(splashFrames);
    shell->loadRequiredGame(key);
    wait(loadingFrames);
    ASSERT_NE(shell->router().scene(), nullptr);
    sceneCalls.clear();
}

void ShellFixture::wait(int frames) {
    // A frame is two steps: wait(48) makes 96.
    for (int step = 0; step < 2 * frames; ++step) shell->step();
}

void ShellFixture::touch(std::string_view name, PointerInput::Kind kind) {
    const Clip* const clip = find(name);
    ASSERT_NE(clip, nullptr) << name;
    shell->handle(PointerInput{kind, clip->bounds().centre()});
}

void ShellFixture::tap(std::string_view name) {
    touch(name, PointerInput::Kind::press);
    // Looks the clip up again, so the release lands on its middle even if the press has shrunk it.
    touch(name, PointerInput::Kind::release);
}

Clip* ShellFixture::find(std::string_view name) const {
    Clip* found = nullptr;
    // Does not stop at the first match, so the last clip of that name wins. The pointer does not
    // own the clip; find it again after a scene change.
    for (const ClipPtr& clip : shell->stage().root().family()) {
        if (clip->name == name) found = clip.get();
    }
    return found;
}

int ShellFixture::heard(const std::string& effect) const {
    const auto& sent = shell->sound().effectsSent();
    return sent.contains(effect) ? sent.at(effect) : 0;
}

Words ShellFixture::sounding() const {
    Words recordings;
    // Muted voices are listed too, since they go on running at volume 0.
    for (const auto& voice : audio.running()) recordings.push_back(voice.recording);
    return recordings;
}

}  // namespace marivelle
