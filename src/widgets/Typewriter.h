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

inline constexpr Loop writingLoop{"writing_sound", "stop_writing_sound"};

/// Types speech into a box, one character a frame, over the writing sound.
class Typewriter final {
public:
    Typewriter(Clip& screen, PlayEffect play) : scope_(screen), play_(std::move(play)) {}

    /// Makes an empty text field named "textField" in the box, in place of the one before, inside the box's
    /// frame: `reach` is the lowest y in the box that words may come down to.
    void setupTextBox(Clip& box, const SpeechLayout& layout, double reach);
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
