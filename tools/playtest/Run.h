#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/RecordingDevice.h"
#include "shell/Shell.h"

namespace marivelle::playtest {

/// The real game with its real packages, a finger to play it with, and a clock that runs as fast as it can.
/// As on a device, each pointer event takes one step.
class Run final {
public:
    /// The video, the audio and the storage outlive the run.
    Run(Video& video, Audio& audio, Storage& storage, std::uint32_t seed);

    /// Takes one step of the game. The benchmarks put their clocks round it.
    std::function<void(Shell&)> stepper = [](Shell& shell) { shell.step(); };

    Shell& shell() const { return *shell_; }
    Storage& storage() const { return storage_; }
    const RecordingDevice& device() const { return device_; }
    /// How often the effect has been sent since the last `start`.
    int heard(const std::string& effect) const;

    /// A new run on the same store.
    void restart();
    /// Sits out the splash if it is still up, and then the loading of that scene.
    void start(SceneKey key);
    void wait(int frames);
    /// False if 60 s of game time are not enough.
    bool waitUntil(const std::function<bool()>& condition);

    void send(DeviceEvent event);
    void point(PointerInput::Kind kind, Point position);
    Point pointer() const { return shell_->stage().pointer(); }
    /// Moves in a straight line.
    void moveTo(Point position, int moves);
    void tap(Point position);

    /// The node at a dotted path whose first name is the topmost of that name; a hidden one only if none that
    /// is shown will do. Null if there is none.
    const Node* find(std::string_view path) const;
    /// A point on the screen, near the node's middle, at which a press would reach it.
    std::optional<Point> pressPoint(const Node& node) const;
    /// What the screen shows of the stage, where presses are taken.
    Rect shown() const;
    /// Each clip that a press on the screen would reach, with the box round the points that reach it, found a
    /// unit apart.
    std::map<const Clip*, Rect> pressAreas() const;

private:
    Video& video_;
    Audio& audio_;
    Storage& storage_;
    std::uint32_t seed_;
    RecordingDevice device_;
    std::unique_ptr<Shell> shell_;
    std::map<std::string, int> heardBefore_;
};

}  // namespace marivelle::playtest
