#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/Clip.h"

namespace marivelle {

using Action = std::function<void()>;

/// Something that the stage keeps calling for a Scope: a tween, a tick or a listener.
struct Job {
    std::weak_ptr<const Node> anchor;  ///< Its scope's clip.
    bool ended = false;

    /// A job sleeps while its scope's clip is off the stage.
    bool due() const {
        if (ended) return false;
        const auto clip = anchor.lock();
        return clip && clip->onStage();
    }
};

/// A handle on a job. Dropping the handle leaves the job running.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const {
        const auto job = job_.lock();
        return job && !job->ended;
    }

    /// Ends it where it is, without its completion. Harmless if it is over.
    void cancel() const {
        if (const auto job = job_.lock()) job->ended = true;
    }

private:
    std::weak_ptr<Job> job_;
};

/// Jobs of one kind, in the order in which they were started. Jobs may start and end while it is being
/// walked.
template <class T>
class JobList final {
public:
    void add(std::shared_ptr<T> job) { jobs_.push_back(std::move(job)); }
    std::size_t size() const { return jobs_.size(); }

    /// Visits those of the first `count` jobs that are due.
    template <class Visit>
    void forEachDue(const Visit& visit, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (jobs_[i]->due()) visit(*jobs_[i]);
        }
    }

    const std::vector<std::shared_ptr<T>>& all() const { return jobs_; }

    /// Lets go of ended jobs. Only between events, when none of them can be running.
    void sweep() {
        std::vector<std::shared_ptr<T>> ended;
        std::erase_if(jobs_, [&ended](const auto& job) {
            if (job->ended) ended.push_back(job);
            return job->ended;
        });
    }

private:
    std::vector<std::shared_ptr<T>> jobs_;
};

struct TickJob : Job {
    Action action;
};

/// Hears of clips inside one clip: a cue of this name, or the making of a clip of this name.
struct ClipJob : Job {
    ClipPtr within;
    std::string name;
    std::function<void(Clip&)> action;
};

struct PointerEvent {
    Point position;  ///< On the stage.
    Clip& target;    ///< The stage's root if nothing was hit, or if the touch was cancelled.
    bool pressed;    ///< The finger is down. A mouse also moves without.

    const std::string& name() const { return target.name; }
};

enum class PointerAction { press, move, release, tap };
using PointerHandler = std::function<void(const PointerEvent&)>;

struct PointerJob : Job {
    ClipPtr clip;
    PointerAction kind = PointerAction::press;
    PointerHandler action;
};

}  // namespace marivelle
