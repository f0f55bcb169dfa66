#include "widgets/Typewriter.h"

namespace marivelle {

void Typewriter::setupTextBox(Clip& box, const SpeechLayout& layout) {
    if (field_) field_->remove();
    // Speech is for beginning readers, so it is set in print, with the letter shapes that they are taught.
    // Print runs wider than the joined script that the sizes were chosen for, so it is set a little smaller,
    // to keep each speech on the lines that its box has room for.
    constexpr double printForScript = 0.85;
    TextField& field = box.addText({.box = {layout.x, layout.y, layout.width, layout.height},
                                    .typeface = Typeface::plain,
                                    .size = layout.fontSize * printForScript,
                                    .colour = 0xF9FFA0});
    field.name = "textField";
    field_ = std::static_pointer_cast<TextField>(field.shared_from_this());
}

void Typewriter::type(std::string_view line, Action done) {
    typing_.cancel();
    field_->setText(line);
    field_->reveal(0);
    play_("writing_sound");
    typing_ = scope_.everyFrame([this, shown = 0, done = std::move(done)]() mutable {
        if (shown <= field_->length()) return field_->reveal(shown++);
        typing_.cancel();
        play_("stop_writing_sound");
        done();
    });
}

void Typewriter::clear() {
    if (field_) field_->setText("");
}

}  // namespace marivelle
