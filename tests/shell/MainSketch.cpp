/*
 * Builds the shell's main package in memory, with plain boxes for art. Sketch gathers pictures,
 * texts and symbols in one manifest, and a Placement refers to its item by index in the matching
 * list. Children are therefore made before the group that holds them, and a finished group is
 * registered under a class name by addClass(). sketchMainPackage() runs these steps from the
 * innermost clips outwards and wraps the manifest in a Package.
 */
#include "shell/MainSketch.h"

namespace marivelle {
namespace {

Placement placed(Placement::Kind kind, std::size_t index, std::string name, Point position = {}) {
    Placement placement;
    placement.kind = kind;
    placement.index = static_cast<int>(index);
    placement.name = std::move(name);
    placement.pose = {.x = position.x, .y = position.y};
    return placement;
}

class Sketch final {
public:
    Manifest manifest;

    // The symbol added latest. Adding another may move the list, so use the reference before the
    // next group() or box().
    SymbolData& last() { return manifest.symbols.back(); }

    Placement group(std::string name, std::vector<Placement> children = {}, Point position = {}) {
        // The children's own symbols are already in the list by now, so the new symbol is the last
        // one and its index is size - 1.
        manifest.symbols.emplace_back().children = std::move(children);
        return placed(Placement::Kind::symbol, manifest.symbols.size() - 1, std::move(name), position);
    }

    void addClass(const std::string& name, std::vector<Placement> children = {}) {
        manifest.classes[name] = group("", std::move(children)).index;
    }

    // The default area is centred on the origin, so the middle of the box, where the fixture
    // touches it, is its position.
    Placement box(std::string name, Point position, Rect area = {-20, -20, 40, 40}) {
        manifest.pictures.push_back({area, area, {1, 1, {0}}, 0, 0, {}});
        return group(std::move(name), {placed(Placement::Kind::picture, manifest.pictures.size() - 1, "")},
                     position);
    }

    Placement cover(std::string name) { return box(std::move(name), {}, bleedArea); }

    Placement text(std::string name) {
        manifest.texts.emplace_back();
        return placed(Placement::Kind::text, manifest.texts.size() - 1, std::move(name));
    }

    /// Stops at its last cue.
    Placement animation(std::string name, const std::map<int, std::string>& cues) {
        // The cues must not be empty. The map is sorted by frame, so its last key is the length:
        // {64, 120} gives 120 frames and a stop on 120, in the same script as that frame's cue.
        Placement placement = group(std::move(name));
        for (const auto& [frame, cue] : cues) last().scripts[frame].cues = {cue};
        last().frames = cues.rbegin()->first;
        last().scripts[last().frames].stop = true;
        return placement;
    }

    Placement menuButton() {
        // Each face is there on one frame only, so the label the button stands on decides whether
        // btnHome or btnMap can be found. The group comes after both boxes, which makes last() the
        // button itself.
        std::vector faces{box("btnHome", {}), box("btnMap", {})};
        faces[0].frames = {{1, 1}};
        faces[1].frames = {{2, 2}};
        Placement placement = group("btnMenu", faces, {-90, 50});
        last().frames = 2;
        last().labels = {{"home", 1}, {"map", 2}};
        return placement;
    }
};

}  // namespace

std::shared_ptr<const Package> sketchMainPackage() {
    Sketch art;
    const Placement hud = art.group(
        "hud", {art.group("c1", {}, {-100, 119}), art.group("d1", {}, {-30, 118}), art.text("coinsTxt"),
                art.text("diamondsTxt"), art.menuButton(), art.box("qkLogo", {0, 50})});
    // The hud comes before the four texts here, so a test that finds it last among the children
    // knows that the shell has moved it.
    art.addClass("Main", {art.animation("orvexIntro", {{64, "purple"}, {120, "over"}}), hud,
                          art.text("gtext"), art.text("wTxt"), art.text("hTxt"), art.text("fTxt")});
    art.addClass("LoadingScreen",
                 {art.cover(""), art.animation("animation", {{49, "loaded"}}), art.group("lipstick")});
    // The popup buttons are 40 wide and at least 100 apart, so a touch on one's middle misses its
    // neighbours.
    art.addClass("PauseScreen",
                 {art.cover("blackPatch"),
                  art.group("popup", {art.box("btnHomeP", {100, 400}), art.box("btnPlayP", {200, 400}),
                                      art.box("btnMapP", {300, 400})})});
    art.addClass("ExitScreen",
                 {art.cover("blackPatch"),
                  art.group("exitpopup", {art.box("btnYes", {100, 400}), art.box("btnNo", {300, 400})})});
    art.addClass("Levelup", {art.cover(""), art.group("circleMC"), art.group("box"), art.group("levelupMC"),
                             art.box("btnHomeL", {100, 700}), art.box("btnReplayL", {200, 700}),
                             art.box("btnNextL", {300, 700})});
    for (const char* name : {"Purple", "Spark2_SWCClass", "Coin_Bonus", "Diamond_Bonus"}) art.addClass(name);
    return std::make_shared<const Package>(art.manifest);
}

}  // namespace marivelle
