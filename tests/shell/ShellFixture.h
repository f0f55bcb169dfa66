#pragma once

#include <gmock/gmock.h>

#include <set>

#include "platform/MemoryStorage.h"
#include "platform/RecordingDevice.h"
#include "platform/SilentAudio.h"
#include "shell/Shell.h"

namespace marivelle {

using Words = std::vector<std::string>;

/// A display that only knows which pictures it holds decoded.
class CountingVideo final : public Video {
public:
    Size size() const override { return {480, 800}; }
    void requestLowQuality() override {}
    void prepare(const Image& image) override { decoded.insert(&image); }
    void release(const Image& image) override { decoded.erase(&image); }
    void draw(const DrawList&) override {}
    Pixels capture(const DrawList&) override { return {}; }

    std::set<const Image*> decoded;
};

/// The shell with a sketch of the main package, and twelve scenes that only note what is asked of them.
class ShellFixture : public testing::Test {
protected:
    static constexpr int splashFrames = 119;
    static constexpr int loadingFrames = 48;
    static constexpr std::size_t picturesPerScene = 22;

    /// Starts a new run on the same storage.
    void launch();
    /// Passes the splash if need be, and waits until that scene is shown.
    void start(SceneKey key);
    void wait(int frames);
    void send(DeviceEvent event) { shell->handle(event); }
    /// Gives the named clip's middle a press, a release or both. The clip must be there to be hit.
    void touch(std::string_view name, PointerInput::Kind kind);
    void tap(std::string_view name);

    /// The topmost clip of that name on the stage, or null.
    Clip* find(std::string_view name) const;
    Clip& mainClip() const { return *find("hud")->parent(); }
    std::string textOf(std::string_view path) const { return std::string(mainClip().textAt(path).text()); }
    LoadedScene& scene() const { return *shell->router().scene(); }
    std::string_view state() const { return nameOf(shell->GameState()); }
    std::string_view key() const { return nameOf(shell->router().key().value()); }
    /// Music, then effects.
    std::pair<int, int> volumes() const {
        return {shell->sound().musicVolume(), shell->sound().effectsVolume()};
    }
    int heard(const std::string& effect) const;
    Words sounding() const;

    /// What the next launch is given.
    BuildSettings settings = buildSettings();
    RecordingDevice::Model model;
    std::set<SceneKey> unregistered;
    /// Runs at each read of a scene's package, and may throw.
    std::function<void(const std::string&)> onRead = [](const std::string&) {};

    Words sceneCalls;
    MemoryStorage storage;
    CountingVideo video;
    SilentAudio audio;
    std::optional<RecordingDevice> device;
    std::optional<Shell> shell;

private:
    SceneRegistry fakeScenes();
};

inline constexpr std::pair loud{100, 100};
inline constexpr std::pair mute{0, 0};

}  // namespace marivelle
