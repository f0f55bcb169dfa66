#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Video.h"
#include "platform/sdl/SdlWindow.h"

namespace marivelle {

/// The real display: a resizable window, or the same drawing with no display at all.
class SdlVideo final : public Video {
public:
    struct Options {
        std::optional<Size> size{};  ///< Without one, the window is portrait and as tall as fits.
        bool offscreen = false;
        std::filesystem::path fonts{};  ///< The "fonts" folder of the assets.
        /// Leaves out what opaque pictures above hide. Without it, a check can see that this changes nothing.
        bool skipHidden = true;
        /// Draws on the display's own frame where the display keeps it. Without it the game keeps a picture
        /// of its own, as it must on most windows, so that a check with no window can draw that way too.
        bool useDisplayFrame = true;
    };

    /// Throws VideoError.
    explicit SdlVideo(const Options& options);
    ~SdlVideo() override;

    Size size() const override { return window_.pixelSize(); }
    /// There is nothing to give up: the pictures are rendered ahead, and smooth ones cost no more.
    void requestLowQuality() override {}
    void prepare(const Image& image) override;
    void release(const Image& image) override;
    void draw(const DrawList& list) override;
    Pixels capture(const DrawList& list) override;

    const SdlWindow& window() const { return window_; }
    /// For when the device has lost what was drawn on textures: the next picture is drawn whole.
    void repaint();
    /// For when the device has lost the textures. They are made again as they are needed.
    void dropTextures();

private:
    class Painter;

    /// The one for the display's present size.
    Painter& painter();

    std::filesystem::path fonts_;
    bool skipHidden_;
    bool useDisplayFrame_;
    SdlWindow window_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace marivelle
