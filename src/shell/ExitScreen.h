#pragma once

#include "scene/Screen.h"

namespace marivelle {

/// The popup over the title that asks whether to leave the game. Only its two buttons close it.
class ExitScreen final : public Screen {
public:
    ExitScreen(SceneHost& host, Clip& parent, Action yes, Action no) : Screen(host, parent, "ExitScreen") {
        answer("exitpopup.btnYes", std::move(yes));
        answer("exitpopup.btnNo", std::move(no));
    }

private:
    void answer(std::string_view button, Action action) {
        scope.on(at(button), PointerAction::press, [this](const PointerEvent&) { playEffects("click"); });
        scope.on(at(button), PointerAction::tap,
                 [action = std::move(action)](const PointerEvent&) { action(); });
    }
};

}  // namespace marivelle
