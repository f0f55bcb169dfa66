#pragma once

#include <string>
#include <string_view>

#include "stage/Node.h"

namespace marivelle {

/// Live text, wrapped inside a box. It takes no input.
class TextField final : public Node {
public:
    explicit TextField(const TextData& data) : style(data.style) { setText(data.text); }

    TextStyle style;

    /// Shows all of a new text (UTF-8).
    void setText(std::string_view text);
    /// Shows only the first characters of the text, each where it stands in the whole.
    void reveal(int characters);
    /// The number of characters in the whole text.
    int length() const;
    /// What is shown.
    std::string_view text() const { return std::string_view(text_).substr(0, shownBytes_); }

private:
    Rect boundsUnder(const Matrix& toStage) const override { return toStage.apply(style.box); }
    bool solidAt(Point /*point*/, const Matrix& /*toStage*/) const override { return false; }
    void drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const override;

    std::string text_;
    std::size_t shownBytes_ = 0;
};

}  // namespace marivelle
