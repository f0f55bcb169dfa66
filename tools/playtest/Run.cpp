/*
 * Drives the game without a clock: time passes only when a method here calls stepper, so gestures
 * and waits take a known number of steps. Each pointer event sent through point is followed by one
 * step, while send takes none. restart replaces the shell, whereas video, audio, storage and
 * device_ outlive it. The look-ups, from find to pressAreas, read the stage as it stands and move
 * nothing on.
 */
#include "playtest/Run.h"

#include <algorithm>
#include <cmath>

#include "app/Scenes.h"
#include "platform/Viewport.h"
#include "playtest/Script.h"

namespace marivelle::playtest {
namespace {

int countOf(const std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

// Goes from the last child to the first, and through the whole inside of one before the next, so
// of two children with the same name the later is found.
const Node* search(const Clip& holder, std::string_view path, bool shownOnly) {
    const std::string_view first = path.substr(0, path.find('.'));
    for (auto next = holder.children().rbegin(); next != holder.children().rend(); ++next) {
        const Node& child = **next;
        if (shownOnly && !child.visible) continue;
        if (child.name == path) return &child;
        const auto* clip = dynamic_cast<const Clip*>(&child);
        if (clip == nullptr) continue;
        // The path has a dot here: without one, first would be the whole path and the child would
        // have been returned above. So the + 1 stays within it.
        const Node* found = child.name == first ? clip->findNode(path.substr(first.size() + 1)) : nullptr;
        if (found == nullptr) found = search(*clip, path, shownOnly);
        if (found != nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Run::Run(Video& video, Audio& audio, Storage& storage, std::uint32_t seed)
    : video_(video),
      audio_(audio),
      storage_(storage),
      seed_(seed),
      device_(storage, {.screen = video.size()}) {
    restart();
}

void Run::restart() {
    // The old shell goes first, since the assignment alone would build the new one on the same
    // platform while the old still lived.
    shell_.reset();
    heardBefore_.clear();
    shell_ =
        std::make_unique<Shell>(Platform{video_, audio_, storage_, device_},
                                Shell::Setup{packagesIn(MARIVELLE_ASSET_DIR "/art"), allScenes(), seed_});
    send(DeviceEvent::activate);
}

// Counts since the last start or restart: 3 sent before it and 5 by now make 2. A name ending in *
// adds up the effects that begin with the rest of it.
int Run::heard(const std::string& effect) const {
    if (!effect.ends_with('*'))
        return countOf(shell_->sound().effectsSent(), effect) - countOf(heardBefore_, effect);
    const std::string_view prefix = std::string_view(effect).substr(0, effect.size() - 1);
    int count = 0;
    for (const auto& [name, sent] : shell_->sound().effectsSent()) {
        if (name.starts_with(prefix)) count += sent - countOf(heardBefore_, name);
    }
    return count;
}

void Run::start(SceneKey key) {
    waitUntil([this] { return shell_->GameState() != ShellState::preloader; });
    heardBefore_ = shell_->sound().effectsSent();
    shell_->loadRequiredGame(key);
    const Router& router = shell_->router();
    waitUntil([&router] { return router.scene() != nullptr || router.failed(); });
    if (router.scene() == nullptr) throw Failure("the scene did not load");
}

void Run::wait(int frames) {
    for (int i = 0; i < 2 * frames; ++i) stepper(*shell_);
}

bool Run::waitUntil(const std::function<bool()>& condition) {
    // Sixty seconds of the game's time at most. The condition is tried before each step, so one
    // that holds already costs none, and once more after the last.
    for (int i = 0; i < 60 * stepsPerSecond; ++i) {
        if (condition()) return true;
        stepper(*shell_);
    }
    return condition();
}

void Run::send(DeviceEvent event) {
    // A device ends the press when the game loses the focus.
    if (event == DeviceEvent::deactivate) shell_->handle(PointerInput{PointerInput::Kind::cancel, pointer()});
    shell_->handle(event);
}

void Run::point(PointerInput::Kind kind, Point position) {
    shell_->handle(PointerInput{kind, position});
    stepper(*shell_);
}

void Run::moveTo(Point position, int moves) {
    const Point from = pointer();
    // Spots are reckoned from where the pointer began, so 4 moves over 100 units land at 25, 50,
    // 75 and 100. If it is there already, no event is sent and no step is taken.
    for (int i = 1; i <= moves && position != from; ++i) {
        point(PointerInput::Kind::move, from + (position - from) * (static_cast<double>(i) / moves));
    }
}

void Run::tap(Point position) {
    point(PointerInput::Kind::press, position);
    point(PointerInput::Kind::release, position);
}

const Node* Run::find(std::string_view path) const {
    const Clip& root = shell_->stage().root();
    const Node* shown = search(root, path, true);
    return shown != nullptr ? shown : search(root, path, false);
}

std::optional<Point> Run::pressPoint(const Node& node) const {
    const Viewport viewport(video_.size());
    const Rect box = node.bounds().intersected(viewport.toPixels().inverted().apply(viewport.shown()));
    if (box.empty()) return std::nullopt;

    constexpr int reach = 8;
    std::vector<Point> points;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            // These are 17 by 17 points, the outermost 8 * 0.5 / 9 = 0.44 of the box's size from
            // its centre, so that none lies on the edge.
            points.push_back(box.centre() +
                             Point{column * box.width, row * box.height} * (0.5 / (reach + 1)));
        }
    }
    std::ranges::stable_sort(points, {}, [&box](Point point) { return distance(point, box.centre()); });
    const Stage& stage = shell_->stage();
    auto found = std::ranges::find_if(points, [&](Point point) { return &stage.targetAt(point) == &node; });
    if (found == points.end()) {
        // If the node itself is hit nowhere, a hit on something within it will do.
        found =
            std::ranges::find_if(points, [&](Point point) { return stage.targetAt(point).isWithin(node); });
    }
    return found == points.end() ? std::nullopt : std::optional(*found);
}

Rect Run::shown() const {
    const Viewport viewport(video_.size());
    return viewport.toPixels().inverted().apply(viewport.shown()).intersected(bleedArea);
}

std::map<const Clip*, Rect> Run::pressAreas() const {
    const Rect shown = this->shown();
    const Stage& stage = shell_->stage();
    std::map<const Clip*, Rect> areas;
    // One sample is taken at the middle of each unit square, so hits from x = 10.5 to 73.5 make an
    // area 64 wide. It is the box around a clip's hits, gaps included.
    for (double y = std::floor(shown.y) + 0.5; y < shown.bottom(); ++y) {
        for (double x = std::floor(shown.x) + 0.5; x < shown.right(); ++x) {
            const Clip* const hit = &stage.targetAt({x, y});
            if (hit == &stage.root()) continue;
            const Rect unit{x - 0.5, y - 0.5, 1, 1};
            const auto [area, first] = areas.try_emplace(hit, unit);
            if (!first) area->second = area->second.united(unit);
        }
    }
    return areas;
}

}  // namespace marivelle::playtest
