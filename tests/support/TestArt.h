#pragma once

#include <memory>
#include <string>
#include <utility>

#include "stage/Stage.h"

namespace marivelle::test {

/// Builds a small manifest by hand, for tests that need no real art.
class TestArt final {
public:
    /// A solid box that draws something.
    Placement picture(Rect area) {
        manifest.pictures.push_back(
            {.area = area, .box = area, .shape = {1, 1, {0}}, .width = 1, .height = 1});
        return {.index = static_cast<int>(manifest.pictures.size()) - 1};
    }

    /// A clip of that symbol, placed as `how` says.
    Placement clip(SymbolData symbol, Placement how) {
        manifest.symbols.push_back(std::move(symbol));
        how.kind = Placement::Kind::symbol;
        how.index = static_cast<int>(manifest.symbols.size()) - 1;
        return how;
    }

    Placement box(std::string name, Rect area) {
        return clip({.children = {picture(area)}}, {.name = std::move(name)});
    }

    void addClass(const std::string& name, SymbolData symbol) {
        manifest.classes[name] = clip(std::move(symbol), {}).index;
    }

    /// Makes the symbol the class "Test", loads everything and puts one such clip on the stage.
    Clip& show(Stage& stage, SymbolData symbol) {
        addClass("Test", std::move(symbol));
        stage.library().add("test", std::make_shared<Package>(manifest));
        return stage.root().add("Test");
    }

    Manifest manifest;
};

inline void runSteps(Stage& stage, int steps) {
    for (int i = 0; i < steps; ++i) stage.step();
}

inline void runFrames(Stage& stage, int frames) {
    runSteps(stage, 2 * frames);
}

}  // namespace marivelle::test
