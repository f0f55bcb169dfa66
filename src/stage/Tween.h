#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Game.h"
#include "stage/Ease.h"
#include "stage/Job.h"

namespace marivelle {

inline constexpr int stepsPerSecond = Game::stepsPerSecond;

/// The values that a tween ends on. Name only those that move, in this order: `{.y = 730, .alpha = 1}`.
struct To {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{};  ///< Both axes.
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    std::optional<Tint> tint{};
};

/// A flick along y that slows down and comes to rest between two limits, perhaps after running past one.
struct Throw {
    double velocity = 0;  ///< Units a second.
    double min = 0;
    double max = 0;
    double resistance = 300;  ///< Units a second, lost each second.
    double minSeconds = 0.3;
    double maxSeconds = 10;
    double overshootSeconds = 1;  ///< How long it may go on after reaching a limit.
    Ease ease = Ease::quintOut;
};

/// A running tween. With no node it is a plain timer.
class TweenJob final : public Job {
public:
    explicit TweenJob(double seconds) : seconds_(seconds) {}
    TweenJob(Node& node, double seconds, const To& to, Ease ease);
    TweenJob(Node& node, const Throw& flick);

    double delaySeconds = 0;
    Action onEnd;

    const Node* node() const { return node_.get(); }
    /// Gives up what a newer tween moves, and ends if nothing is left.
    void yieldTo(const TweenJob& newer);
    void step();
    /// Ends it and runs its completion, if its last step has been made.
    void complete();

private:
    struct Channel {
        double Pose::*field;
        double to;
        double from = 0;
    };

    void begin();
    void apply(double progress);

    std::shared_ptr<Node> node_;
    double seconds_;
    Ease ease_ = Ease::linear;
    std::vector<Channel> channels_;
    std::optional<Tint> tintTo_;
    Tint tintFrom_;
    std::optional<double> momentum_;  ///< For a throw: how far it would go if there were no limits.
    int steps_ = 0;
    bool begun_ = false;
    bool arrived_ = false;
};

/// A handle on a tween, and the way to say what follows it.
class Tween final : public Task {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenJob>& job) : Task(job), tween_(job) {}

    /// Runs after the last step, unless the tween is cancelled or all it moves is taken over.
    Tween then(Action action) const;
    Tween delay(double seconds) const;

private:
    std::weak_ptr<TweenJob> tween_;
};

}  // namespace marivelle
