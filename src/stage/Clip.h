#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/Library.h"
#include "stage/Node.h"
#include "stage/TextField.h"

namespace marivelle {

class Stage;

/// Keeps a clip valid after it has left the tree. Hold one, not a reference, across events whenever the clip
/// may be removed meanwhile, by the code or by its parent's timeline.
using ClipPtr = std::shared_ptr<Clip>;

/// A node with children and a timeline, made from a symbol of the art or left empty as a container.
class Clip final : public Node {
public:
    /// Use `add` and `addEmpty` of the parent.
    Clip(Stage& stage, Symbol symbol);
    ~Clip() override;

    Stage& stage() const { return stage_; }
    ClipPtr share() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    /// Who takes presses. A clip that does not lets them through to what lies behind it.
    Input input = Input::on;

    /// Makes a clip of that class in front of the other children.
    Clip& add(std::string_view className, Point position = {});
    Clip& addEmpty(Point position = {});
    TextField& addText(const TextStyle& style);
    /// Takes over a node, from wherever it is, in front of the other children.
    void adopt(Node& node);
    void clear();
    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Moves a child to that index among the children.
    void setDepth(Node& child, std::size_t depth);

    /// Follows a dotted path of instance names, looking through unnamed groups. Null if it leads nowhere.
    Node* findNode(std::string_view path) const;
    Clip* find(std::string_view path) const;
    /// As `find`, but these throw ArtError.
    Clip& at(std::string_view path) const;
    TextField& textAt(std::string_view path) const;
    /// This clip and every clip inside it, each before its children.
    std::vector<ClipPtr> family();

    /// Frames count from 1.
    int frame() const { return frame_; }
    int frameCount() const;
    bool playing() const { return playing_; }
    /// The last label at or before the current frame; empty if there is none.
    std::string_view label() const;
    bool hasLabel(std::string_view label) const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// The new frame's children exist, and its script has run, on return; it is shown until the next frame,
    /// even when a tween's completion sends it. Numbers are clamped to the timeline; an unknown label throws
    /// ArtError. Going to the current frame rebuilds and runs nothing.
    void gotoAndPlay(int frame) { go(frame, true); }
    void gotoAndPlay(std::string_view label) { go(frameOf(label), true); }
    void gotoAndStop(int frame) { go(frame, false); }
    void gotoAndStop(std::string_view label) { go(frameOf(label), false); }
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

private:
    friend class Node;
    friend class Stage;

    /// What a change of frame leaves to be done once the whole tree stands.
    struct Aftermath {
        struct Send {
            ClipPtr clip;
            int frame;
        };

        std::vector<ClipPtr> made;  ///< Each after the clips inside it.
        std::vector<Send> sends;
    };

    /// A part that a fading clip is bringing in or taking away. Only its drawing fades: it is in the tree, or
    /// out of it, from the change of frame on.
    struct Fade {
        std::shared_ptr<Node> node;
        std::int64_t since;  ///< The step on which it began.
        double from;         ///< The share of its alpha that it showed then.
        bool coming;
    };

    /// Which in-between lids show, half-shut or shut. Where shut ones show, half-shut ones do not.
    struct Lids {
        bool half = false;
        bool shut = false;
    };

    /// A press that landed on something. With no clip it belongs to the next named clip up.
    struct Hit {
        bool landed = false;
        Clip* clip = nullptr;
    };

    Rect boundsUnder(const Matrix& toStage) const override;
    bool solidAt(Point point, const Matrix& toStage) const override;
    void drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const override;
    Clip* asClip() override { return this; }

    Hit hitAt(Point point, const Matrix& toStage);
    bool isUnnamedPart() const { return name.empty() && placement_ >= 0; }
    Node* childNamed(std::string_view childName) const;
    void release(Node& child);

    bool followsParent() const { return symbol_.data != nullptr && symbol_.data->frames == 0; }
    int frameOf(std::string_view label) const;
    void advance();
    void go(int frame, bool play);
    void enter(int frame);
    void showFrame(int frame, Aftermath& aftermath);
    void place(int index, Aftermath& aftermath);
    void finish(const Aftermath& aftermath);
    void runScript();
    bool fadesNow(int frame) const;
    void fadeOut(const std::shared_ptr<Node>& node);
    /// From 0 when it began to 1 when it is done.
    double progressOf(const Fade& fade) const;
    double shareOf(const Fade& fade) const;
    const Placement& placementOf(const Node& node) const;
    bool isBetween(const Node& node) const;
    /// Whether it has lids that blink over its changes.
    bool blinks() const;
    /// Whether it has a drawing that stands in for what a change takes and brings.
    bool standsIn() const;
    /// Which of its in-between lids show now.
    Lids lidsNow() const;
    const Fade* fadeOf(const Node& node) const;

    Stage& stage_;
    Symbol symbol_;
    std::vector<std::shared_ptr<Node>> children_;
    /// The instance of each placement on this frame. One that the code removed stays listed, so that it does
    /// not come back until the timeline brings it anew.
    std::vector<std::shared_ptr<Node>> placed_;
    int frame_ = 1;
    bool playing_ = true;
    bool jumping_ = false;
    std::int64_t sentOnStep_ = -1;  ///< It was sent to a frame in that step, so it does not also advance.
    std::int64_t madeOnStep_;       ///< A clip sent to a frame on the step that made it shows it at once.
    std::vector<Fade> fades_;       ///< Kept until the next change of frame, done or not.
};

}  // namespace marivelle
