/*
 * Keeps a whole UTF-8 text with the number of its leading bytes to show, and hands both to the
 * draw list.
 */
#include "stage/TextField.h"

#include <algorithm>

namespace marivelle {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

void TextField::setText(std::string_view text) {
    text_ = text;
    shownBytes_ = text_.size();
}

void TextField::reveal(int characters) {
    // Stops at the first byte of the character after the last wanted one, so none is cut in half:
    // of "aé", 1 character is 1 byte and 2 are all 3. Zero or less shows nothing.
    for (shownBytes_ = 0; shownBytes_ < text_.size(); ++shownBytes_) {
        if (startsCharacter(text_[shownBytes_]) && characters-- <= 0) break;
    }
}

int TextField::length() const {
    return static_cast<int>(std::ranges::count_if(text_, startsCharacter));
}

void TextField::drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const {
    if (shownBytes_ == 0 || !boundsUnder(toStage).overlaps(bleedArea)) return;
    list.commands.emplace_back(DrawText{text_, shownBytes_, style, toStage, paint});
}

}  // namespace marivelle
