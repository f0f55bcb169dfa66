/*
 * Turns requests for tweens, timers, ticks, pointer handlers and cues into jobs on the stage's
 * lists. Each job goes through own, which ties it to the scope's clip and keeps a Task, so that
 * cancelAll can end it. The stage then runs the jobs, and those meant to run once mark themselves
 * ended.
 */
#include "stage/Scope.h"

#include "stage/Stage.h"

namespace marivelle {
namespace {

std::shared_ptr<ClipJob> clipJob(Clip& within, std::string_view name, std::function<void(Clip&)> action) {
    return std::make_shared<ClipJob>(ClipJob{{}, within.share(), std::string(name), std::move(action)});
}

}  // namespace

template <class T>
Task Scope::own(JobList<T>& list, const std::shared_ptr<T>& job) {
    job->anchor = clip_;
    list.add(job);
    // Finished tasks are dropped at each addition, so a scope that lives long does not pile them
    // up.
    std::erase_if(tasks_, [](const Task& task) { return !task.running(); });
    return tasks_.emplace_back(job);
}

void Scope::cancelAll() {
    for (const Task& task : tasks_) task.cancel();
    tasks_.clear();
}

Tween Scope::start(const std::shared_ptr<TweenJob>& job) {
    // Done before the new job joins the list, or it would yield to itself. Tweens of other scopes
    // yield too.
    for (const auto& older : stage().tweens_.all()) older->yieldTo(*job);
    own(stage().tweens_, job);
    return Tween(job);
}

Tween Scope::tween(Node& node, double seconds, const To& to, Ease ease) {
    return start(std::make_shared<TweenJob>(node, seconds, to, ease));
}

Tween Scope::throwY(Node& node, const Throw& flick) {
    return start(std::make_shared<TweenJob>(node, flick));
}

Task Scope::after(double seconds, Action action) {
    // A tween without a node: it moves nothing, and its completion is the action.
    const auto job = std::make_shared<TweenJob>(seconds);
    job->onEnd = std::move(action);
    return own(stage().tweens_, job);
}

Task Scope::everyFrame(Action action) {
    return own(stage().ticks_, std::make_shared<TickJob>(TickJob{{}, std::move(action)}));
}

Task Scope::beforeEachFrame(Action action) {
    return own(stage().earlyTicks_, std::make_shared<TickJob>(TickJob{{}, std::move(action)}));
}

Task Scope::afterFrames(int count, Action action) {
    const auto job = std::make_shared<TickJob>();
    // With count 3, two calls return and the third acts; 0 acts at the first call, like 1. The job
    // is captured as a plain pointer because a shared one, held by the job's own action, would
    // keep it alive for good.
    job->action = [self = job.get(), count, action = std::move(action)]() mutable {
        if (--count > 0) return;
        self->ended = true;
        action();
    };
    return own(stage().ticks_, job);
}

Task Scope::on(Clip& clip, PointerAction kind, PointerHandler handler) {
    return own(stage().pointerJobs_,
               std::make_shared<PointerJob>(PointerJob{{}, clip.share(), kind, std::move(handler)}));
}

Task Scope::onCue(Clip& within, std::string_view cue, std::function<void(Clip&)> handler) {
    return own(stage().cueJobs_, clipJob(within, cue, std::move(handler)));
}

Task Scope::onceCue(Clip& within, std::string_view cue, Action action) {
    const auto job = clipJob(within, cue, {});
    job->action = [self = job.get(), action = std::move(action)](Clip&) {
        // Marked before the action runs, so the mark stands even if the action throws.
        self->ended = true;
        action();
    };
    return own(stage().cueJobs_, job);
}

Task Scope::follow(Clip& within, std::string_view name, std::function<void(Clip&)> dress) {
    const auto job = clipJob(within, name, std::move(dress));
    // Listening starts before the present clips are dressed, so that clips made by dress itself
    // are not missed.
    const Task task = own(stage().followJobs_, job);
    for (const ClipPtr& clip : within.family()) {
        // Asked at each turn, since an earlier dress may have renamed a clip or taken it out.
        if (clip->name == name && clip->isWithin(within)) job->action(*clip);
    }
    return task;
}

}  // namespace marivelle
