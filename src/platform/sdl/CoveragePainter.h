#pragma once

#include <map>
#include <memory>

#include "platform/DrawList.h"
#include "platform/sdl/Canvas.h"

namespace marivelle {

/// Masks layers by brush coverage. It keeps a texture for each coverage, and uploads only what has changed.
class CoveragePainter final {
public:
    CoveragePainter(SDL_Renderer* renderer, const Viewport& viewport)
        : renderer_(renderer), viewport_(viewport) {}

    void draw(const ApplyCoverage& command, Canvas& canvas);
    /// Lets go of the textures of coverages that no longer exist.
    void sweep();

private:
    struct Copy {
        TextureHandle texture;
        std::size_t changes = 0;  ///< How many of the coverage's changes it holds.
    };

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::map<std::weak_ptr<const Coverage>, Copy, std::owner_less<>> copies_;
};

}  // namespace marivelle
