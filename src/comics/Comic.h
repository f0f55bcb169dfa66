#pragma once

#include "scene/LoadedScene.h"

namespace marivelle::comics {

/// The scene of a comic. It holds one `ComicPage`, which tells the whole story.
template <class Page>
class Comic final : public LoadedScene {
public:
    Comic(SceneHost& host, Clip& parent) : LoadedScene(host, parent) {}

    void Main() override {
        GameStateG = SceneState::comic;
        page_ = makeView<Page>(host(), clip());
    }

    void clearGraphics() override { page_.reset(); }

private:
    Owned<Page> page_;
};

}  // namespace marivelle::comics
