#pragma once

#include <string>

#include "scene/Screen.h"
#include "widgets/FlickScroll.h"

namespace marivelle::front {

/// The kingdom: one tall picture to scroll through, with a door for each chapter.
class SelectionScreen final : public Screen {
public:
    SelectionScreen(SceneHost& host, Clip& parent);

private:
    void showNextChapter();
    void showAutopan();
    void animate();
    void renewCloud(Clip& cloud, double x, int highest, int lowest);
    void onDragged();
    void onRelease(const PointerEvent& event);
    void onTap(const PointerEvent& event);

    Clip& map_;
    FlickScroll scroll_;
    bool canPick_;
    int moves_ = 0;  ///< Since the last tap or the last release off a door.
    std::string lastTapped_;
};

}  // namespace marivelle::front
