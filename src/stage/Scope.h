#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/Job.h"
#include "stage/Tween.h"

namespace marivelle {

/// Owns tweens, ticks and listeners. They run only while the scope's clip is on the stage and end with the
/// scope, so a handler may safely capture the object that the scope is a member of.
class Scope final {
public:
    explicit Scope(Clip& clip) : clip_(clip.share()) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancelAll(); }

    Clip& clip() const { return *clip_; }
    Stage& stage() const { return clip_->stage(); }
    /// Ends everything started here so far, without completions.
    void cancelAll();

    /// Takes over the named properties from any tween that is moving them. Start values are read at the first
    /// step. The node stays valid until the tween's completion has run.
    Tween tween(Node& node, double seconds, const To& to, Ease ease = Ease::quadOut);
    Tween throwY(Node& node, const Throw& flick);
    /// A timer.
    Task after(double seconds, Action action);

    /// Runs on each frame from the next on, after the timelines have moved.
    Task everyFrame(Action action);
    /// The same, before they move: what it stops does not move in that frame.
    Task beforeEachFrame(Action action);
    /// Runs once, on the `count`th frame from now.
    Task afterFrames(int count, Action action);

    /// Hears pointer events on that clip and inside it. On the stage's root it hears all, last.
    Task on(Clip& clip, PointerAction kind, PointerHandler handler);
    Task onPress(PointerHandler handler) { return on(*clip_, PointerAction::press, std::move(handler)); }
    Task onMove(PointerHandler handler) { return on(*clip_, PointerAction::move, std::move(handler)); }
    Task onRelease(PointerHandler handler) { return on(*clip_, PointerAction::release, std::move(handler)); }
    Task onTap(PointerHandler handler) { return on(*clip_, PointerAction::tap, std::move(handler)); }

    /// Hears that cue from the timeline of `within` or of any clip inside it, and is given that clip.
    Task onCue(Clip& within, std::string_view cue, std::function<void(Clip&)> handler);
    /// The same, for the next time only.
    Task onceCue(Clip& within, std::string_view cue, Action action);
    /// Calls `dress` for each clip of that instance name inside `within`: those there now, and each one that
    /// a timeline or the code makes later.
    Task follow(Clip& within, std::string_view name, std::function<void(Clip&)> dress);

private:
    template <class T>
    Task own(JobList<T>& list, const std::shared_ptr<T>& job);
    Tween start(const std::shared_ptr<TweenJob>& job);

    ClipPtr clip_;
    std::vector<Task> tasks_;
};

}  // namespace marivelle
