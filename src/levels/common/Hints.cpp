/*
 * Shows a tool's pictures while the game data says its hint is due, and takes them off again.
 */
#include "levels/common/Hints.h"

namespace marivelle {

void Hints::show(const Tool& tool) {
    remove();
    if (!tool.hint || !gameData_.hintDue(*tool.hint)) return;
    for (const HintPicture& picture : tool.hintPictures) {
        Clip& clip = screen_.add(picture.symbol, picture.position);
        clip.name = "hint";
        clip.rotation = picture.rotation;
        clip.input = Input::off;
        shown_.push_back(clip.share());
    }
}

void Hints::remove() {
    for (const ClipPtr& clip : shown_) clip->remove();
    shown_.clear();
}

// The pictures go in any case, but the game data is changed and written only if the hint was still
// due.
void Hints::learn(const Tool& tool) {
    remove();
    if (!tool.hint || !gameData_.hintDue(*tool.hint)) return;
    gameData_.clearHint(*tool.hint);
    gameData_.updateSharedObject();
}

}  // namespace marivelle
