#include "widgets/Typewriter.h"

namespace marivelle {
namespace {

// Every speech box is drawn 436 units wide about its centre, with its stitching 6 inside the edge: words keep
// clear of the stitching.
constexpr double halfRoom = 200;

}  // namespace

void Typewriter::setupTextBox(Clip& box, const SpeechLayout& layout, double reach) {
    if (field_) field_->remove();
    // Speech is for beginning readers, so it is set in print, with the letter shapes that they are taught,
    // and as large as its size. Print runs wider than the joined script that the boxes were drawn for, so a
    // long speech may need a line more than its box has room for: its words keep inside the frame, and such a
    // speech is set only as much smaller as it takes to stay there, or to break where it reads well.
    TextField& field = box.addText({.box = {layout.x, layout.y, layout.width, layout.height},
                                    .typeface = Typeface::plain,
                                    .size = layout.fontSize,
                                    .colour = 0xF9FFA0,
                                    .frame = {-halfRoom, layout.y, 2 * halfRoom, reach - layout.y}});
    field.name = "textField";
    field_ = std::static_pointer_cast<TextField>(field.shared_from_this());
}

void Typewriter::type(std::string_view line, Action done) {
    typing_.cancel();
    field_->setText(line);
    field_->reveal(0);
    play_(writingLoop.play);
    typing_ = scope_.everyFrame([this, shown = 0, done = std::move(done)]() mutable {
        if (shown <= field_->length()) return field_->reveal(shown++);
        typing_.cancel();
        play_(writingLoop.stop);
        done();
    });
}

void Typewriter::clear() {
    if (field_) field_->setText("");
}

}  // namespace marivelle
