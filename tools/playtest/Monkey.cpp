/*
 * Plays at random: act picks a gesture, a wait, the back key or an interruption by a roll, and
 * gestures aim mostly at named clips. play repeats that, builds the draw list after each event,
 * restarts a game that wants to quit and brings a strayed one home. It also sets stay_, which lift
 * and pressBack consult so as not to leave the scene. findMap does without chance and works
 * through a fixed list of buttons.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>

namespace marivelle::playtest {
namespace {

using Kind = PointerInput::Kind;

// Long enough to sit through a loading screen and try a few things beyond it.
constexpr int eventsAstray = 40;
constexpr std::array waysOut{"btnHome", "btnMap", "btnHomeP", "btnMapP", "btnHomeL", "btnNextL", "btnSkip"};
// The popups' buttons come first, since a popup lies over the others.
constexpr std::array waysToMap{"btnNo", "btnMapP", "btnNextL", "btnMap", "btnPlay", "btnHome", "btnClose"};

}  // namespace

// astray counts the events in a row that end elsewhere, and one that ends at home sets it back to
// 0. The 41st in a row starts the home scene again. Without a scene key at the outset nothing is
// led back.
void Monkey::play(int events, bool stay) {
    stay_ = stay;
    const std::optional<SceneKey> home = run_.shell().router().key();
    int astray = 0;
    for (int i = 0; i < events; ++i) {
        act();
        // Making the picture walks everything that is shown, which is half of what can go wrong.
        run_.shell().drawList();
        if (run_.shell().wantsToQuit()) run_.restart();
        astray = home && run_.shell().router().key() != home ? astray + 1 : 0;
        if (astray > eventsAstray) run_.start(*home);
    }
}

bool Monkey::findMap() {
    for (int tries = 0; tries < 20; ++tries) {
        run_.wait(60);
        // The key alone is not enough, since the scene can still be loading. Each try taps only
        // the first listed button that can be hit, and the next try waits 60 frames before it
        // looks again.
        if (run_.shell().router().key() == SceneKey::LevelSelection &&
            run_.shell().router().scene() != nullptr)
            return true;
        for (const char* name : waysToMap) {
            const Node* button = run_.find(name);
            const std::optional<Point> point = button != nullptr ? run_.pressPoint(*button) : std::nullopt;
            if (!point) continue;
            run_.tap(*point);
            break;
        }
    }
    return false;
}

void Monkey::act() {
    const int roll = random_.whole(0, 99);
    if (roll < 50) {
        run_.point(Kind::press, roll < 40 ? somethingNamed(true) : anywhere());
        lift();
    } else if (roll < 80) {
        drag();
    } else if (roll < 97) {
        run_.wait(random_.whole(1, 20));
    } else if (roll < 99) {
        pressBack();
    } else {
        interrupt();
    }
}

void Monkey::drag() {
    run_.point(Kind::press, somethingNamed(true));
    for (int turns = random_.whole(1, 12); turns > 0; --turns) {
        // One roll serves twice: below 80 it picks a named target, and 0 also presses the back key
        // in mid-drag.
        const int roll = random_.whole(0, 99);
        run_.moveTo(roll < 80 ? somethingNamed(false) : anywhere(), random_.whole(1, 5));
        if (roll == 0) pressBack();
    }
    // An interruption ends the press too, since Run::send cancels it before the deactivation.
    random_.whole(0, 49) == 0 ? interrupt() : lift();
}

void Monkey::lift() {
    run_.point(stay_ && leadsOut(run_.pointer()) ? Kind::cancel : Kind::release, run_.pointer());
}

void Monkey::pressBack() {
    const LoadedScene* scene = run_.shell().router().scene();
    if (!stay_ || (scene != nullptr && scene->GameStateG == SceneState::game)) run_.send(DeviceEvent::back);
}

void Monkey::interrupt() {
    run_.send(DeviceEvent::deactivate);
    run_.wait(random_.whole(0, 20));
    run_.send(DeviceEvent::activate);
}

bool Monkey::leadsOut(Point point) const {
    return std::ranges::find(waysOut, run_.shell().stage().targetAt(point).name) != waysOut.end();
}

Point Monkey::anywhere() {
    return {random_.real(0, stageArea.width), random_.real(0, stageArea.height)};
}

// The middle of a random named clip, be it a button, a tool, a tile or, unless `pressable`, a zone.
Point Monkey::somethingNamed(bool pressable) {
    const Stage& stage = run_.shell().stage();
    std::vector<ClipPtr> clips = stage.root().family();
    std::erase_if(clips, [pressable](const ClipPtr& clip) {
        return clip->name.empty() || (pressable && clip->input == Input::off) || !clip->shown();
    });
    for (int tries = 0; tries < 30 && !clips.empty(); ++tries) {
        const Clip& clip = *clips.at(random_.whole(0, static_cast<int>(clips.size()) - 1));
        const Point middle = clip.bounds().centre();
        // Another clip may lie over the middle, so a pressable one counts only if a press there
        // lands on that very clip.
        if (stageArea.contains(middle) && (!pressable || &stage.targetAt(middle) == &clip)) return middle;
    }
    return anywhere();
}

}  // namespace marivelle::playtest
