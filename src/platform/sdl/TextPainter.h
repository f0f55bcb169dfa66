#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <span>
#include <string>

#include "platform/DrawList.h"
#include "platform/TextLayout.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Font.h"

namespace marivelle {

/// Draws texts, and keeps each one's layout and lines for as long as it is in the lists. A text that is being
/// typed costs one short line for each new letter.
class TextPainter final {
public:
    TextPainter(SDL_Renderer* renderer, const Viewport& viewport, std::filesystem::path fontFolder)
        : renderer_(renderer), viewport_(viewport), fontFolder_(std::move(fontFolder)) {}

    /// Call before each pass over a list, in which each of its texts is drawn once at most.
    void beginPass();
    void draw(const DrawText& command, Canvas& canvas);
    /// Lets go of the texts that are not in the list.
    void sweep(std::span<const DrawCommand> commands);

private:
    struct Line {
        std::size_t length = 0;  ///< The bytes of it that the texture shows.
        double density = 0;      ///< Texels per unit.
        Rect area;
        TextureHandle texture;
    };
    struct Text {
        std::string text;
        TextStyle style;
        TextLayout layout;
        std::vector<Line> lines;
        bool drawn = false;  ///< In this pass.
        bool kept = false;
    };

    Font& font(Typeface typeface);
    Text& textFor(const DrawText& command);
    Line render(const Text& text, const TextLayout::Line& line, std::size_t length, double density);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::filesystem::path fontFolder_;
    std::map<Typeface, Font> fonts_;  ///< Opened when first needed.
    std::list<Text> texts_;
};

}  // namespace marivelle
