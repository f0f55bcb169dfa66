#pragma once

#include <memory>
#include <string_view>

#include "stage/Scope.h"
#include "widgets/PlayEffect.h"

namespace marivelle {

/// Where a speech stands inside its box, and how large.
struct SpeechLayout {
    double width, height, x, y, fontSize;
};

/// Types speech into a box, one character a frame, over the writing sound.
class Typewriter final {
public:
    Typewriter(Clip& screen, PlayEffect play) : scope_(screen), play_(std::move(play)) {}

    /// Makes an empty text field named "textField" in the box, in place of the one before.
    void setupTextBox(Clip& box, const SpeechLayout& layout);
    /// The first frame shows nothing, and `done` runs one frame after the last character.
    void type(std::string_view line, Action done);
    void clear();

private:
    Scope scope_;
    PlayEffect play_;
    std::shared_ptr<TextField> field_;
    Task typing_;
};

}  // namespace marivelle
