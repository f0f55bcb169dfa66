#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stage/Clip.h"
#include "stage/Job.h"
#include "stage/Library.h"
#include "stage/Tween.h"

namespace marivelle {

/// The display tree with its clock and its pointer. Time and input come in from outside, and pictures go out
/// as draw lists. It must outlive every scope and view made on it.
class Stage final {
public:
    static constexpr int framesPerSecond = stepsPerSecond / 2;

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Colour background = 0x000000;

    Library& library() { return library_; }
    const Library& library() const { return library_; }
    Clip& root() const { return *root_; }

    /// Advances 1/60 s: the tweens, and on every second step the timelines and then the ticks.
    void step();
    std::int64_t steps() const { return steps_; }
    std::int64_t milliseconds() const { return steps_ * 1000 / stepsPerSecond; }

    /// Replaces the list's contents with the picture of this moment.
    void draw(DrawList& list) const;

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Ends a press without choosing anything: whatever heard the press hears a release on nothing.
    void cancelPress();
    Point pointer() const { return pointer_; }
    bool pressed() const { return !pressPath_.empty(); }
    /// The deepest shown clip that takes input at that point; the root if there is none.
    Clip& targetAt(Point point) const;

    /// Keeps the clip's origin on the pointer, from now until `stopDrag` or the next drag.
    void startDrag(Clip& clip);
    void stopDrag() { dragged_.reset(); }

    /// Both end tweens where they are, without completions.
    void stopTweens(const Node& node);
    void stopAllTweens();

    /// Runs something from outside, such as the back key, as one event: what it drops stays valid until it
    /// returns.
    void asEvent(const Action& action);
    bool inEvent() const { return eventDepth_ > 0; }
    /// Holds on to something until the current event, or else the next, is over.
    void keepForNow(std::shared_ptr<const void> dropped) { dropped_.push_back(std::move(dropped)); }

private:
    friend class Clip;
    friend class Scope;

    /// A clip and all that holds it, innermost first.
    using Path = std::vector<ClipPtr>;

    void sendCue(Clip& source, const std::string& cue) { tell(cueJobs_, source, cue); }
    void announce(Clip& made) { tell(followJobs_, made, made.name); }
    static void tell(JobList<ClipJob>& jobs, Clip& clip, const std::string& name);

    void advanceFrame();
    Path pointTo(Point point);
    void followPointer();
    void dispatch(PointerAction kind, const Path& path, Clip& target);
    void settle();

    Library library_;
    ClipPtr root_;
    JobList<TweenJob> tweens_;
    JobList<TickJob> earlyTicks_;
    JobList<TickJob> ticks_;
    JobList<PointerJob> pointerJobs_;
    JobList<ClipJob> cueJobs_;
    JobList<ClipJob> followJobs_;
    std::vector<std::shared_ptr<const void>> dropped_;

    Point pointer_;
    Path pressPath_;  ///< Empty while the pointer is up.
    ClipPtr dragged_;

    std::int64_t steps_ = 0;
    int eventDepth_ = 0;
};

}  // namespace marivelle
