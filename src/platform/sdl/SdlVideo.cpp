#include "platform/sdl/SdlVideo.h"

#include <algorithm>
#include <span>

#include "platform/Damage.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/CoveragePainter.h"
#include "platform/sdl/ImagePainter.h"
#include "platform/sdl/TextPainter.h"

namespace marivelle {

/// Carries out draw lists on a display of one size, and owns every texture made for that size.
class SdlVideo::Painter final {
public:
    Painter(SDL_Renderer* renderer, const Viewport& viewport, const std::filesystem::path& fonts,
            bool skipHidden, bool useDisplayFrame)
        : viewport_(viewport),
          skipHidden_(skipHidden),
          canvas_(renderer, viewport, useDisplayFrame),
          images_(renderer, viewport),
          texts_(renderer, viewport, fonts),
          coverages_(renderer, viewport) {}

    Size size() const { return viewport_.size(); }
    ImagePainter& images() { return images_; }
    Canvas& canvas() { return canvas_; }
    /// Draws the next list whole.
    void forget() { drawn_.reset(); }

    /// Draws the list where it differs from the last one, on the picture that was kept; or whole and straight
    /// on the display if it differs nearly everywhere.
    void paint(const DrawList& list) {
        images_.sweep();
        const std::optional<std::size_t> backdrop = findBackdrop(list.commands);
        const auto commands = std::span(list.commands).subspan(backdrop.value_or(0));
        // Behind a backdrop the background is never seen.
        const std::optional<Colour> ground = backdrop ? std::nullopt : std::optional(list.background);
        const Rect shown = viewport_.shown();
        std::vector<Rect> damage{shown};
        if (drawn_ && drawn_->ground == ground) damage = damageBetween(drawn_->commands, commands, viewport_);
        double changed = 0;
        for (const Rect& box : damage)
            changed += box.intersected(shown).width * box.intersected(shown).height;

        if (canvas_.lostPicture()) keeps_ = false;
        // The kept picture, once behind, would have to be drawn whole before it paid.
        const double most = keeps_ ? mostRedrawn : mostRedrawnWhenBehind;
        if (!canvas_.keepsPicture() || changed >= most * shown.width * shown.height) {
            canvas_.clear(false);
            paintOnce(commands, ground);
            keeps_ = canvas_.keepsOnDisplay();
        } else if (!keeps_) {
            canvas_.clear(true);
            paintOnce(commands, ground);
            keeps_ = true;
        } else {
            canvas_.redraw(damage);
            paintOnce(commands, ground);
        }
        drawn_ = Drawn{ground, {commands.begin(), commands.end()}};
        texts_.sweep(commands);
        coverages_.sweep();
    }

private:
    /// What was drawn last.
    struct Drawn {
        std::optional<Colour> ground;
        std::vector<DrawCommand> commands;
    };

    /// Past this share of the display, a change costs less drawn whole than drawn on the kept picture and
    /// copied from there.
    static constexpr double mostRedrawn = 0.8;
    static constexpr double mostRedrawnWhenBehind = 0.5;

    void paintOnce(std::span<const DrawCommand> commands, std::optional<Colour> ground) {
        if (ground) canvas_.fill(*ground);
        texts_.beginPass();
        const std::vector<Rect> boxes(canvas_.boxes().begin(), canvas_.boxes().end());
        const auto parts = skipHidden_ ? seenParts(commands, boxes) : std::vector<std::vector<Rect>>{};
        for (std::size_t i = 0; i < commands.size();) {
            if (!parts.empty()) canvas_.narrow(parts[i]);
            i += runFirst(commands.subspan(i));
        }
        canvas_.narrow(boxes);
    }

    /// Where each command is seen in each of the boxes: nothing that an opaque picture above it hides is
    /// drawn.
    std::vector<std::vector<Rect>> seenParts(std::span<const DrawCommand> commands,
                                             std::span<const Rect> boxes) {
        const std::vector<Rect> reach = reachOf(commands, viewport_);
        std::vector<std::vector<Rect>> hides(commands.size());
        int depth = 0;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (std::holds_alternative<EndLayer>(commands[i]) && depth > 0) --depth;
            if (std::holds_alternative<BeginLayer>(commands[i])) ++depth;
            const auto* picture = std::get_if<DrawImage>(&commands[i]);
            const bool seen =
                std::ranges::any_of(boxes, [&](const Rect& box) { return box.overlaps(reach[i]); });
            if (picture && depth == 0 && seen) hides[i] = images_.hiddenBy(*picture);
        }
        return marivelle::seenParts(commands, reach, hides, boxes);
    }

    /// The topmost picture that fills the display; nothing before it need be drawn, and nothing from it on
    /// makes room for other pictures.
    std::optional<std::size_t> findBackdrop(std::span<const DrawCommand> commands) {
        int depth = 0;
        for (std::size_t i = commands.size(); i-- > 0;) {
            if (std::holds_alternative<EndLayer>(commands[i])) ++depth;
            if (std::holds_alternative<BeginLayer>(commands[i])) --depth;
            const auto* picture = std::get_if<DrawImage>(&commands[i]);
            if (picture) images_.onShow(*picture);
            if (picture && depth == 0 && images_.hidesAll(*picture)) return i;
        }
        return std::nullopt;
    }

    /// Returns how many commands it took: a mask layer of one picture is done in one go.
    std::size_t runFirst(std::span<const DrawCommand> commands) {
        if (commands.size() >= 3 && std::holds_alternative<BeginLayer>(commands[0])) {
            const auto* picture = std::get_if<DrawImage>(&commands[1]);
            const auto* end = std::get_if<EndLayer>(&commands[2]);
            if (picture && end && end->asMask && images_.mask(*picture, canvas_)) return 3;
        }
        std::visit([this](const auto& each) { run(each); }, commands.front());
        return 1;
    }

    void run(const DrawImage& command) { images_.draw(command, canvas_); }
    void run(const DrawText& command) { texts_.draw(command, canvas_); }
    void run(const ApplyCoverage& command) { coverages_.draw(command, canvas_); }
    void run(const BeginLayer& command) { canvas_.beginLayer(viewport_.toPixels().apply(command.area)); }
    void run(const EndLayer& command) { canvas_.endLayer(command.asMask ? Blend::keepInside : Blend::over); }

    Viewport viewport_;
    bool skipHidden_;
    Canvas canvas_;
    ImagePainter images_;
    TextPainter texts_;
    CoveragePainter coverages_;
    std::optional<Drawn> drawn_;
    bool keeps_ = false;  ///< Whether the kept picture shows what was drawn last.
};

SdlVideo::SdlVideo(const Options& options)
    : fonts_(options.fonts),
      skipHidden_(options.skipHidden),
      useDisplayFrame_(options.useDisplayFrame),
      window_(options.size, options.offscreen) {}

SdlVideo::~SdlVideo() = default;

void SdlVideo::prepare(const Image& image) {
    painter().images().prepare(image);
}

void SdlVideo::release(const Image& image) {
    if (!painter_) return;
    painter_->images().release(image);
    // Another picture may come to the same address, and a list that names it would seem unchanged.
    painter_->forget();
}

void SdlVideo::draw(const DrawList& list) {
    painter().paint(list);
    painter_->canvas().present();
    SDL_RenderPresent(window_.renderer());
}

Pixels SdlVideo::capture(const DrawList& list) {
    painter().paint(list);
    painter_->canvas().present();
    const Size size = painter_->size();
    Pixels pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    if (SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                             size.width * 4) != 0) {
        throw VideoError(std::string("cannot read the display: ") + SDL_GetError());
    }
    return pixels;
}

void SdlVideo::repaint() {
    if (painter_) painter_->forget();
}

void SdlVideo::dropTextures() {
    painter_.reset();
}

SdlVideo::Painter& SdlVideo::painter() {
    const Viewport viewport(size());
    if (!painter_ || painter_->size() != viewport.size()) {
        painter_ =
            std::make_unique<Painter>(window_.renderer(), viewport, fonts_, skipHidden_, useDisplayFrame_);
    }
    return *painter_;
}

}  // namespace marivelle
