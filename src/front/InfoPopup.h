#pragma once

#include <optional>

#include "scene/Screen.h"
#include "widgets/FlickScroll.h"
#include "widgets/Popup.h"
#include "widgets/PressLook.h"

namespace marivelle::front {

/// The credits, the instructions or the page for parents, over the title.
class InfoPopup final : public Screen {
public:
    /// `which` is the scene state that names the popup. Its owner drops it in `closed`.
    InfoPopup(SceneHost& host, Clip& parent, SceneState which, Action closed);

    /// Does nothing the second time.
    void close();

private:
    struct Page;

    InfoPopup(SceneHost& host, Clip& parent, const Page& page, Action closed);
    static const Page& pageOf(SceneState which);
    /// Returns all that springs open.
    std::vector<Clip*> build(const Page& page);
    void onTap(const PointerEvent& event);

    Action closed_;
    PressLook pressLook_;
    std::optional<FlickScroll> scroll_;
    Popup popup_;
};

}  // namespace marivelle::front
