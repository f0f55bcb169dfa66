/*
 * Waits for two cues of the intro clip: one brings in the backdrop, the other removes the intro
 * and reports the end.
 */
#include "shell/Splash.h"

#include "stage/Stage.h"

namespace marivelle {

Splash::Splash(Clip& shell, Action finished) : scope_(shell) {
    scope_.stage().background = 0x530069;
    Clip& intro = shell.at("orvexIntro");
    scope_.onCue(intro, "purple", [this, &intro](Clip&) { callPurple(intro); });
    scope_.onCue(intro, "over", [&intro, finished = std::move(finished)](Clip&) {
        intro.remove();
        finished();
    });
}

void Splash::callPurple(Clip& intro) {
    scope_.stage().background = 0xFFFFFF;
    Clip& purple = scope_.clip().add("Purple", {240, 384});
    // The backdrop was added in front, so the intro is raised over it again.
    intro.raise();
    purple.setScale(2);
    scope_.tween(purple, 0.3, {.scale = 1}, Ease::expoOut);
}

}  // namespace marivelle
