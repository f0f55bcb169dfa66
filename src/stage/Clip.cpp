/*
 * Builds and draws a tree of nodes whose children follow a timeline. A step or a jump leads
 * through enter to showFrame, which makes, keeps or drops the node of each placement, and then to
 * finish, which runs the scripts that this calls for. placed_ has one slot for each placement;
 * children_ is the drawing order from back to front and also holds nodes added by code. The two
 * can differ, because code may take a node away without emptying its slot. fades_ keeps what is
 * coming or going after a change of frame.
 */
#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

#include "stage/Picture.h"
#include "stage/Stage.h"

namespace marivelle {
namespace {

bool isOn(const Placement& placement, int frame) {
    const auto covers = [frame](FrameSpan span) { return span.first <= frame && frame <= span.last; };
    return placement.frames.empty() || std::ranges::any_of(placement.frames, covers);
}

// Rotation is blended as a plain number: halfway from 350 to 10 is 180, not 0.
Pose between(const Pose& a, const Pose& b, double t) {
    return {std::lerp(a.x, b.x, t),
            std::lerp(a.y, b.y, t),
            std::lerp(a.scaleX, b.scaleX, t),
            std::lerp(a.scaleY, b.scaleY, t),
            std::lerp(a.rotation, b.rotation, t),
            std::lerp(a.alpha, b.alpha, t)};
}

// A blink over a change of frame, in shares of its time. Open eyes are half-shut for its first sixth and shut
// from there; what the change brings and takes crosses from two sixths to four, out of sight, and open eyes
// are half-shut again until five sixths. Over a fade of six frames that is one frame, three and one. Shut
// eyes have no half-shut lids: the plain shut ones take their place from the first sixth, and go as the new
// shut eyes are whole, so that a smile's lids and plain ones never show through each other. A drawing that
// stands in for a change shows while the lids are shut, and what crosses is not drawn then.
constexpr double lidsDown = 1.0 / 6;
constexpr double lidsCrossing = 2.0 / 6;
constexpr double lidsUp = 4.0 / 6;
constexpr double lidsOpen = 5.0 / 6;

// Needs the keys in rising order of frame. Before the first key, or without keys, the placement's
// own pose holds; from the last key on, that key's pose does. In between, the later key's ease
// applies: with keys at 10 and 20, frame 15 gives a time of 0.5.
Pose poseAt(const Placement& placement, int frame) {
    const auto& keys = placement.keys;
    const auto next = std::ranges::find_if(keys, [frame](const Keyframe& key) { return key.frame > frame; });
    if (next == keys.begin()) return placement.pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    const double time = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return between(last.pose, next->pose, eased(next->ease, time));
}

}  // namespace

Clip::Clip(Stage& stage, Symbol symbol) : stage_(stage), symbol_(symbol), madeOnStep_(stage.steps()) {
    if (symbol.data == nullptr) return;
    input = symbol.data->input;
    // The slots start empty. Children come with the first showFrame, which add and place call once
    // the clip is made.
    placed_.resize(symbol.data->children.size());
    if (symbol.data->mask) {
        mask_ = std::make_shared<Picture>(*symbol.package, *symbol.data->mask);
        maskIsOwn_ = true;
    }
}

Clip::~Clip() {
    // A child may be held elsewhere and outlive this clip, so its pointer back must not dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

// Children

Clip& Clip::add(std::string_view className, Point position) {
    const auto clip = std::make_shared<Clip>(stage_, stage_.library().symbol(className));
    clip->moveTo(position);
    adopt(*clip);
    // The clip is already in the tree when its scripts run. It is listed after the inner clips
    // that showFrame lists, and finish relies on this order.
    Aftermath aftermath;
    clip->showFrame(1, aftermath);
    aftermath.made.push_back(clip);
    finish(aftermath);
    return *clip;
}

Clip& Clip::addEmpty(Point position) {
    const auto clip = std::make_shared<Clip>(stage_, Symbol{});
    clip->moveTo(position);
    adopt(*clip);
    return *clip;
}

TextField& Clip::addText(const TextStyle& style) {
    const auto field = std::make_shared<TextField>(TextData{style, ""});
    adopt(*field);
    return *field;
}

void Clip::adopt(Node& node) {
    node.remove();
    node.parent_ = this;
    // Marks the node as added by code. It belongs to no placement, so place keeps it in front of
    // the timeline's own nodes.
    node.placement_ = -1;
    children_.push_back(node.shared_from_this());
}

void Clip::release(Node& child) {
    // The stage gets a share before the list gives up its own, since the caller may still be using
    // the child.
    stage_.keepForNow(child.shared_from_this());
    child.parent_ = nullptr;
    std::erase(children_, child.shared_from_this());
}

void Clip::clear() {
    while (!children_.empty()) release(*children_.back());
}

// The depth counts in the list without the child, and one that is too large means the front. With
// A, B, C, moving A to 1 gives B, A, C. A node that is not a child is left alone.
void Clip::setDepth(Node& child, std::size_t depth) {
    auto held = child.shared_from_this();
    if (std::erase(children_, held) == 0) return;
    const auto index = static_cast<std::ptrdiff_t>(std::min(depth, children_.size()));
    children_.insert(children_.begin() + index, std::move(held));
}

// Direct children win over deeper ones. The search then looks into unnamed clips only, so names
// inside a named clip need a path with a dot.
Node* Clip::childNamed(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    for (const auto& child : children_) {
        const Clip* group = child->name.empty() ? child->asClip() : nullptr;
        if (Node* found = group != nullptr ? group->childNamed(childName) : nullptr) return found;
    }
    return nullptr;
}

Node* Clip::findNode(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Node* child = childNamed(path.substr(0, dot));
    if (child == nullptr || dot == std::string_view::npos) return child;
    return child->asClip() != nullptr ? child->asClip()->findNode(path.substr(dot + 1)) : nullptr;
}

Clip* Clip::find(std::string_view path) const {
    Node* node = findNode(path);
    return node != nullptr ? node->asClip() : nullptr;
}

Clip& Clip::at(std::string_view path) const {
    if (Clip* clip = find(path)) return *clip;
    throw ArtError("no clip " + std::string(path) + " in '" + name + "'");
}

TextField& Clip::textAt(std::string_view path) const {
    if (auto* field = dynamic_cast<TextField*>(findNode(path))) return *field;
    throw ArtError("no text field " + std::string(path) + " in '" + name + "'");
}

std::vector<ClipPtr> Clip::family() {
    std::vector<ClipPtr> clips;
    const auto gather = [&clips](Clip& clip, const auto& recurse) -> void {
        clips.push_back(clip.share());
        for (const auto& child : clip.children_) {
            if (Clip* inner = child->asClip()) recurse(*inner, recurse);
        }
    };
    gather(*this, gather);
    return clips;
}

// Geometry and drawing

Rect Clip::boundsUnder(const Matrix& toStage) const {
    if (symbol_.data != nullptr && symbol_.data->box) return toStage.apply(*symbol_.data->box);
    Rect box;
    for (const auto& child : children_) box = box.united(child->boundsUnder(toStage * child->matrix()));
    return box;
}

bool Clip::solidAt(Point point, const Matrix& toStage) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        const Matrix inner = toStage * child->matrix();
        return child->admits(point, inner) && child->solidAt(point, inner);
    });
}

// Goes from front to back. A hit may land without naming a clip: a picture does so, and an unnamed
// part too, which lets the clip around it claim the hit while nothing behind is reached. With
// Input::self the clip claims what its inner clips would have taken. With Input::parts only inner
// clips can claim, and a point on a bare picture goes on to what lies behind.
Clip::Hit Clip::hitAt(Point point, const Matrix& toStage) {
    if (input == Input::off) return {};
    for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
        Node& child = **next;
        const Matrix inner = toStage * child.matrix();
        if (!child.admits(point, inner)) continue;
        const Hit hit = child.asClip() != nullptr ? child.asClip()->hitAt(point, inner)
                                                  : Hit{child.solidAt(point, inner)};
        if (hit.clip != nullptr && input != Input::self) return hit;
        if (hit.landed && input != Input::parts) return {true, isUnnamedPart() ? nullptr : this};
    }
    return {};
}

void Clip::drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const {
    if (fades_.empty()) {
        for (const auto& child : children_) {
            if (!isBetween(*child)) child->draw(list, toStage, paint);
        }
        return;
    }
    // What is fading out is drawn where it lay among the placements.
    std::vector<const Fade*> going;
    for (const Fade& fade : fades_) {
        if (!fade.coming) going.push_back(&fade);
    }
    std::ranges::sort(going, {}, [](const Fade* fade) { return fade->node->placement_; });
    const Lids lids = lidsNow();
    const bool stoodIn = lids.shut && standsIn();
    const auto drawFading = [&](const Fade& fade) {
        const double share = shareOf(fade);
        if (stoodIn || share <= 0) return;
        Paint faded = paint;
        faded.alpha *= static_cast<float>(share);
        fade.node->draw(list, toStage, faded);
    };
    auto next = going.begin();
    // Merges two lists by placement: with children from placements 0 and 3 and one from 2 fading
    // out, the order is 0, 2, 3. At the same placement the old node is drawn under the new. A
    // child added by code comes after all that is fading out.
    for (const auto& child : children_) {
        for (;
             next != going.end() && (child->placement_ < 0 || (*next)->node->placement_ <= child->placement_);
             ++next) {
            drawFading(**next);
        }
        const Fade* fade = fadeOf(*child);
        if (isBetween(*child)) {
            const bool half = placementOf(*child).between == Placement::Between::half;
            if (half ? lids.half && !lids.shut : lids.shut) child->draw(list, toStage, paint);
        } else if (fade == nullptr) {
            child->draw(list, toStage, paint);
        } else {
            drawFading(*fade);
        }
    }
    for (; next != going.end(); ++next) drawFading(**next);
}

double Clip::progressOf(const Fade& fade) const {
    // Counted in steps of the stage, not in frames shown, so a fade runs on in a stopped clip. The
    // division below needs a fade above zero, which fadesNow has checked before an entry is made.
    constexpr int stepsPerFrame = stepsPerSecond / Stage::framesPerSecond;
    const auto time = static_cast<double>(stage_.steps() - fade.since) / (symbol_.data->fade * stepsPerFrame);
    return std::min(time, 1.0);
}

// What comes is whole by three quarters of the time, and what goes starts to fade at one quarter, so that no
// moment shows a face with neither the old features nor the new. Where the lids blink, that time is while
// they are shut, so that the old eyes and the new cross out of sight.
double Clip::shareOf(const Fade& fade) const {
    constexpr double span = 0.75;
    const double progress =
        blinks() ? std::clamp((progressOf(fade) - lidsCrossing) / (lidsUp - lidsCrossing), 0.0, 1.0)
                 : progressOf(fade);
    // At a progress of 0.5, what comes is at two thirds of its time and what goes at one third of
    // its own. Both then start from fade.from, so a node that turns back midway does not jump.
    const double time =
        fade.coming ? std::min(progress / span, 1.0) : std::max((progress - (1 - span)) / span, 0.0);
    return std::lerp(fade.from, fade.coming ? 1.0 : 0.0, eased(Ease::sineInOut, time));
}

const Placement& Clip::placementOf(const Node& node) const {
    return symbol_.data->children[node.placement_];
}

bool Clip::isBetween(const Node& node) const {
    return node.placement_ >= 0 && placementOf(node).between != Placement::Between::none;
}

bool Clip::blinks() const {
    return std::ranges::any_of(symbol_.data->children, [](const Placement& placement) {
        return placement.between != Placement::Between::none;
    });
}

bool Clip::standsIn() const {
    return std::ranges::any_of(symbol_.data->children, [](const Placement& placement) {
        return placement.between == Placement::Between::instead;
    });
}

// The most shut that any change still under way asks for.
Clip::Lids Clip::lidsNow() const {
    // Fades begun on the same step count as one change. This tells whether the eyes that it takes
    // away, or those that it brings, are shut ones, for which the half-shut lids are left out.
    const auto shutEyes = [this](const Fade& change, bool coming) {
        return std::ranges::any_of(fades_, [&](const Fade& fade) {
            return fade.since == change.since && fade.coming == coming && placementOf(*fade.node).shut;
        });
    };
    Lids lids;
    for (const Fade& fade : fades_) {
        const double progress = progressOf(fade);
        if (progress >= 1) continue;
        if (progress < lidsDown) {
            lids.half = lids.half || !shutEyes(fade, false);
        } else if (progress < lidsUp) {
            lids.shut = true;
        } else if (progress < lidsOpen) {
            lids.half = lids.half || !shutEyes(fade, true);
        }
    }
    return lids;
}

const Clip::Fade* Clip::fadeOf(const Node& node) const {
    const auto found =
        std::ranges::find_if(fades_, [&node](const Fade& fade) { return fade.node.get() == &node; });
    return found != fades_.end() ? &*found : nullptr;
}

// Timeline

int Clip::frameCount() const {
    return symbol_.data != nullptr ? std::max(symbol_.data->frames, 1) : 1;
}

// The labels are not taken to be in order of frame, so all are searched for the latest at or
// before the current one. With labels on 1 and 10, frame 7 has the first; before any label the
// result is empty.
std::string_view Clip::label() const {
    if (symbol_.data == nullptr) return {};
    std::string_view latest;
    int latestFrame = 0;
    for (const auto& [text, frame] : symbol_.data->labels) {
        if (frame > frame_ || frame <= latestFrame) continue;
        latest = text;
        latestFrame = frame;
    }
    return latest;
}

bool Clip::hasLabel(std::string_view label) const {
    return symbol_.data != nullptr && symbol_.data->labels.contains(label);
}

int Clip::frameOf(std::string_view label) const {
    if (!hasLabel(label)) throw ArtError("no label " + std::string(label) + " in '" + name + "'");
    return symbol_.data->labels.find(label)->second;
}

void Clip::advance() {
    if (!playing_ || frameCount() == 1 || sentOnStep_ == stage_.steps() || !onStage()) return;
    // Wraps round: in a clip of 10 frames, 9 leads to 10 and 10 to 1. A clip sent somewhere on
    // this step was held back above, so that its target frame is not skipped at once.
    enter(frame_ % frameCount() + 1);
}

void Clip::go(int frame, bool play) {
    playing_ = play;
    if (frameCount() == 1) return;
    // Noted even if the clip is already on the target frame. In that case the frame is not entered
    // again and its script does not run.
    sentOnStep_ = stage_.steps();
    frame = std::clamp(frame, 1, frameCount());
    if (frame != frame_) enter(frame);
}

void Clip::enter(int frame) {
    Aftermath aftermath;
    showFrame(frame, aftermath);
    finish(aftermath);
    // A handler called from finish may have sent this clip elsewhere; the script of the frame it
    // left must not run then.
    if (frame_ == frame) runScript();
}

// Builds the frame without running any script, so that no handler meets a half-made tree.
void Clip::showFrame(int frame, Aftermath& aftermath) {
    const bool fading = fadesNow(frame);
    // Finished fades are cleared only here. Until then they do no harm: what came is drawn whole,
    // and what went has a share of 0 and is skipped.
    if (fading) std::erase_if(fades_, [this](const Fade& fade) { return progressOf(fade) == 1; });
    // Set after fadesNow, which compares the old frame with the new, and before place, which hands
    // it to clips that follow their parent.
    frame_ = frame;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placement& placement = symbol_.data->children[i];
        std::shared_ptr<Node>& node = placed_[i];
        if (!isOn(placement, frame)) {
            // Code may have removed the node or given it to another clip. The timeline then just
            // forgets it.
            if (node && node->parent_ == this) {
                if (fading) fadeOut(node);
                release(*node);
            }
            node.reset();
            continue;
        }
        // A node that code removed still fills its slot, so it is not made again until its
        // placement has gone off and come back on.
        if (!node) {
            place(static_cast<int>(i), aftermath);
            if (fading) fades_.push_back({node, stage_.steps(), 0, true});
        } else if (Clip* clip = node->asClip(); clip != nullptr && clip->followsParent()) {
            clip->showFrame(frame, aftermath);
        }
        // Without keys the pose is left as it is, so what code has set survives a change of frame;
        // with keys it is overwritten.
        if (placement.keys.empty()) continue;
        static_cast<Pose&>(*node) = poseAt(placement, frame);
        for (const Keyframe& key : placement.keys) {
            if (key.frame != frame || key.childFrame == 0 || node->asClip() == nullptr) continue;
            // Only collected here, because sending the child would run its script in a half-built
            // tree.
            aftermath.sends.push_back({node->asClip()->share(), key.childFrame});
        }
    }
}

bool Clip::fadesNow(int frame) const {
    // A clip made on this very step changes frame at once, so a jump right after its making does
    // not fade.
    return symbol_.data->fade > 0 && frame != frame_ && stage_.steps() != madeOnStep_;
}

// One that was still coming goes from where it had got to.
void Clip::fadeOut(const std::shared_ptr<Node>& node) {
    double from = 1;
    if (const Fade* coming = fadeOf(*node)) {
        from = shareOf(*coming);
        std::erase_if(fades_, [&node](const Fade& fade) { return fade.node == node; });
    }
    fades_.push_back({node, stage_.steps(), from, false});
}

void Clip::place(int index, Aftermath& aftermath) {
    const Placement& placement = symbol_.data->children[index];
    const Package& package = *symbol_.package;
    std::shared_ptr<Node>& node = placed_[index];
    switch (placement.kind) {
        case Placement::Kind::picture:
            node = std::make_shared<Picture>(package, placement.index);
            break;
        case Placement::Kind::text:
            node = std::make_shared<TextField>(package.manifest().texts[placement.index]);
            break;
        case Placement::Kind::symbol:
            node = std::make_shared<Clip>(stage_,
                                          Symbol{&package, &package.manifest().symbols[placement.index]});
            break;
    }
    static_cast<Pose&>(*node) = placement.pose;
    node->name = placement.name;
    node->visible = placement.visible;
    node->parent_ = this;
    node->placement_ = index;
    // Keeps placements in order under what code has added: with 0, 4 and an added node, placing 2
    // gives 0, 2, 4, added.
    const auto inFront = [index](const auto& child) {
        return child->placement_ < 0 || child->placement_ > index;
    };
    children_.insert(std::ranges::find_if(children_, inFront), node);

    if (Clip* clip = node->asClip()) {
        clip->input = placement.input.value_or(clip->input);
        const int start = std::clamp(placement.startFrame, 1, clip->frameCount());
        clip->showFrame(clip->followsParent() ? frame_ : start, aftermath);
        aftermath.made.push_back(clip->share());
    }
}

void Clip::finish(const Aftermath& aftermath) {
    for (const ClipPtr& clip : aftermath.made) clip->runScript();
    // Inner clips were listed first, so an outer timeline has the last word.
    for (const auto& [clip, frame] : aftermath.sends) {
        // Read before the jump, which does not enter the frame a clip is already on. Its script is
        // run again here, or a stop in it would be undone by gotoAndPlay.
        const bool there = clip->frame_ == frame;
        clip->gotoAndPlay(frame);
        if (there) clip->runScript();
    }
    // Outer clips first: dressing one may take inner ones away.
    for (auto clip = aftermath.made.rbegin(); clip != aftermath.made.rend(); ++clip) stage_.announce(**clip);
}

void Clip::runScript() {
    const int frame = frame_;
    const auto found = symbol_.data->scripts.find(frame);
    if (found == symbol_.data->scripts.end()) return;
    const FrameScript& script = found->second;
    // The stop comes before the cues, so a handler can set the clip playing again. Handlers may
    // also move the clip, which is why the frame was copied first.
    if (script.stop) stop();
    for (const std::string& cue : script.cues) stage_.sendCue(*this, cue);

    // One jump at a time, so that two frames which name each other cannot hang the game.
    if (script.jump == 0 || !playing_ || frame_ != frame || jumping_) return;
    // The target's script runs within this call, but its own jump is held back. If 5 jumps to 2
    // and 2 to 5, the clip ends on 2 and plays on from there.
    jumping_ = true;
    gotoAndPlay(script.jump);
    jumping_ = false;
}

}  // namespace marivelle
