/*
 * Drives the display tree through time, drawing and pointer input. Steps and pointer calls run
 * inside asEvent, which counts nesting; when the outermost one ends, settle frees dropped views
 * and sweeps the job lists. A pointer event is sent along a path from the clip that was hit up to
 * the root. Loops over jobs take their count beforehand, so a job added meanwhile waits for a
 * later round.
 */
#include "stage/Stage.h"

#include <utility>

namespace marivelle {

Stage::Stage() : root_(std::make_shared<Clip>(*this, Symbol{})) {
    root_->isRoot_ = true;
}

// Time

void Stage::step() {
    asEvent([this] {
        ++steps_;
        // All move before any completes, so that a completion finds its companions at their ends too.
        const std::size_t started = tweens_.size();
        // Both passes stop at the same count: a tween started by a completion takes its first step
        // next time.
        tweens_.forEachDue([](TweenJob& tween) { tween.step(); }, started);
        tweens_.forEachDue([](TweenJob& tween) { tween.complete(); }, started);
        // Timelines advance on steps 2, 4, 6 and so on, at half the rate of the tweens.
        if (steps_ % 2 == 0) advanceFrame();
    });
}

void Stage::advanceFrame() {
    earlyTicks_.forEachDue([](TickJob& tick) { tick.action(); }, earlyTicks_.size());
    // Counted before the timelines move, so a tick added by a cue waits for the next frame.
    const std::size_t subscribed = ticks_.size();
    for (const ClipPtr& clip : root_->family()) clip->advance();
    ticks_.forEachDue([](TickJob& tick) { tick.action(); }, subscribed);
}

void Stage::stopTweens(const Node& node) {
    for (const auto& tween : tweens_.all()) {
        if (tween->node() == &node) tween->ended = true;
    }
}

void Stage::stopAllTweens() {
    for (const auto& tween : tweens_.all()) {
        // Timers have no node, and run on.
        if (tween->node() != nullptr) tween->ended = true;
    }
}

void Stage::draw(DrawList& list) const {
    list.background = background;
    list.commands.clear();
    root_->draw(list, {}, {});
}

// Pointer

Clip& Stage::targetAt(Point point) const {
    Clip* const hit = root_->hitAt(point, root_->matrix()).clip;
    // Falling back to the root means that a path is never empty, which the calls to front() rely
    // on.
    return hit != nullptr ? *hit : *root_;
}

void Stage::press(Point point) {
    cancelPress();
    asEvent([&] {
        // The local copy keeps the path and its clips alive if a handler ends the press and
        // empties pressPath_.
        const Path path = pressPath_ = pointTo(point);
        dispatch(PointerAction::press, path, *path.front());
    });
}

void Stage::move(Point point) {
    asEvent([&] {
        const Path path = pointTo(point);
        dispatch(PointerAction::move, path, *path.front());
    });
}

void Stage::release(Point point) {
    if (!pressed()) return;
    asEvent([&] {
        // Emptied before any handler runs, so that handlers find the press already over.
        const Path pressPath = std::exchange(pressPath_, {});
        const Path path = pointTo(point);
        Clip& target = *path.front();
        dispatch(PointerAction::release, path, target);
        // A tap needs the same innermost clip at both ends, and the release handlers may just have
        // removed it.
        if (&target == pressPath.front().get() && target.onStage())
            dispatch(PointerAction::tap, path, target);
    });
}

void Stage::cancelPress() {
    // The release goes to the clips that were pressed, wherever the pointer is now, with the root
    // as target so that none takes it as its own. No tap follows.
    if (pressed())
        asEvent([this] { dispatch(PointerAction::release, std::exchange(pressPath_, {}), *root_); });
}

void Stage::startDrag(Clip& clip) {
    dragged_ = clip.share();
    followPointer();
}

Stage::Path Stage::pointTo(Point point) {
    pointer_ = point;
    // The dragged clip moves before the hit test, which thus finds it at its new place.
    followPointer();
    Path path;
    for (Clip* clip = &targetAt(point); clip != nullptr; clip = clip->parent()) path.push_back(clip->share());
    return path;
}

void Stage::followPointer() {
    if (dragged_ && !dragged_->onStage()) stopDrag();
    if (!dragged_ || dragged_->parent() == nullptr) return;
    const Matrix toStage = dragged_->parent()->stageMatrix();
    // Under a parent at (100, 0) with scale 2, a pointer at (300, 40) puts the clip at (100, 20).
    // If the parent is scaled to nothing, the clip stays put.
    if (toStage.determinant() != 0) dragged_->moveTo(toStage.inverted().apply(pointer_));
}

void Stage::dispatch(PointerAction kind, const Path& path, Clip& target) {
    const PointerEvent event{pointer_, target, pressed()};
    const std::size_t listening = pointerJobs_.size();
    for (const ClipPtr& clip : path) {
        const auto hear = [&](PointerJob& job) {
            if (job.clip == clip && job.kind == kind) job.action(event);
        };
        pointerJobs_.forEachDue(hear, listening);
    }
}

// Events

void Stage::tell(JobList<ClipJob>& jobs, Clip& clip, const std::string& name) {
    if (name.empty()) return;
    // Goes by index because an action may add jobs and reallocate the list.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        ClipJob& job = *jobs.all()[i];
        if (job.name == name && job.due() && clip.isWithin(*job.within)) job.action(clip);
    }
}

void Stage::asEvent(const Action& action) {
    ++eventDepth_;
    try {
        action();
    } catch (...) {
        // Dropped views refer to their owners, so they must go before the error unwinds those.
        if (--eventDepth_ == 0) settle();
        throw;
    }
    // Inner events only lower the count: outer loops may still be indexing the lists that settle
    // sweeps.
    if (--eventDepth_ == 0) settle();
}

void Stage::settle() {
    while (!dropped_.empty()) {
        // Oldest first, and into a fresh list: a view that goes may drop more.
        for (auto& dropped : std::exchange(dropped_, {})) dropped.reset();
    }
    // Swept after the views have gone, since the scopes that go with them cancel their tasks.
    tweens_.sweep();
    earlyTicks_.sweep();
    ticks_.sweep();
    pointerJobs_.sweep();
    cueJobs_.sweep();
    followJobs_.sweep();
}

}  // namespace marivelle
