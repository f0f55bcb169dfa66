#include "front/SelectionScreen.h"

#include <array>

#include "stage/Stage.h"

namespace marivelle::front {
namespace {

constexpr double topY = 260;
constexpr double bottomY = -800;
// Where the map stands to show the door of each chapter.
constexpr std::array<double, chapterCount> doorViews{bottomY, -550, -415, 70, 238};
constexpr double cloudsLeft = -457.8;
constexpr double cloudsRight = 1000;

std::string doorOf(int chapter) {
    return std::string(nameOf(levelOf(chapter)));
}

// 0 if it is no door.
int chapterOf(const Clip& door) {
    int chapter = chapterCount;
    while (chapter > 0 && door.name != doorOf(chapter)) --chapter;
    return chapter;
}

}  // namespace

SelectionScreen::SelectionScreen(SceneHost& host, Clip& parent)
    : Screen(host, parent),
      map_(clip().add("ScrollMC_Selection", {0, topY})),
      scroll_(map_, {.top = topY, .window = 962, .minSeconds = 0.01, .overshootSeconds = 0.01}),
      canPick_(!host.gameData().showAutoPan) {
    map_.name = "mainMC";
    for (int chapter = 1; chapter <= chapterCount; ++chapter) map_.at(doorOf(chapter) + ".mc.door").y = -103;
    if (canPick_) {
        showNextChapter();
    } else {
        scope.afterFrames(10, [this] { showAutopan(); });
    }

    scroll_.accepts = [this] { return canPick_; };
    scroll_.beforeMove = [this] { onDragged(); };
    scope.on(stage().root(), PointerAction::release, [this](const PointerEvent& event) { onRelease(event); });
    scope.onTap([this](const PointerEvent& event) { onTap(event); });
    scope.everyFrame([this] { animate(); });
}

void SelectionScreen::showNextChapter() {
    int next = 1;
    while (next <= chapterCount && host().gameData().played(next)) ++next;
    const bool allPlayed = next > chapterCount;
    map_.y = allPlayed ? bottomY : doorViews.at(next - 1);
    map_.at("hand1").gotoAndStop(allPlayed ? "blank" : "l" + std::to_string(next));
}

// The first visit shows the whole way, from the palace down to the first door.
void SelectionScreen::showAutopan() {
    scope.tween(map_, 4, {.y = bottomY}, Ease::cubicOut).then([this] { canPick_ = true; });
    host().gameData().showAutoPan = false;
    host().gameData().updateSharedObject();
}

void SelectionScreen::animate() {
    Clip& eastward = map_.at("cloud1");
    Clip& westward = map_.at("cloud2");
    if (++eastward.x >= cloudsRight) renewCloud(eastward, cloudsLeft, 840, 1417);
    if (--westward.x <= cloudsLeft) renewCloud(westward, cloudsRight, 100, 600);
    for (int chapter = 1; chapter <= chapterCount; ++chapter)
        ++map_.at(doorOf(chapter) + ".rotationMC").rotation;
}

void SelectionScreen::renewCloud(Clip& cloud, double x, int highest, int lowest) {
    cloud.x = x;
    cloud.y = random().whole(highest, lowest);
    cloud.setScale(random().real(0.3, 2));
}

// The picture ends a little beyond the limits, so a pull that reaches its edge is let go.
void SelectionScreen::onDragged() {
    ++moves_;
    if (map_.y <= -810 || map_.y >= 300) scroll_.letGo();
}

// A second try on a door whose tap did not count may be shakier than the first.
void SelectionScreen::onRelease(const PointerEvent& event) {
    if (chapterOf(event.target) == 0 || (event.name() == lastTapped_ && moves_ < 5)) moves_ = 0;
}

void SelectionScreen::onTap(const PointerEvent& event) {
    lastTapped_ = event.name();
    if (!canPick_) return;
    const int chapter = chapterOf(event.target);
    if (chapter != 0 && moves_ <= 1) host().loadRequiredGame(comicOf(chapter));
    moves_ = 0;
}

}  // namespace marivelle::front
