#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "data/GameData.h"
#include "platform/MemoryStorage.h"
#include "platform/SilentAudio.h"
#include "platform/SilentVideo.h"
#include "playtest/Player.h"

namespace marivelle::playtest {
namespace {

// Random taps and drags in the front screens, a comic and the five levels, with the back key and
// interruptions. In levels 2 and 4 they come after a few steps done in earnest, where tasks are left half
// done.
constexpr const char* script = R"(
include level2/level2.steps
include level4/level4.steps
start Welcome
monkey 40
start Comic3
monkey 40
start Level1
monkey 150 stay
start Level2
wait 30
press handShower
rub faceHit 90
release
wait 14
use2 dryTissue faceHit 100
monkey 150 stay
start Level3
monkey 150 stay
start Level4
wait 20
mixOil
oilPage
press comb
rub 100,220,260,400 70
until dragObject.exists = false
release
monkey 150 stay
start Level5
monkey 150 stay
)";

/// A 64-bit FNV-1a hash of what it is given.
class Fingerprint final {
public:
    void add(const void* data, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            hash_ = (hash_ ^ byte) * 0x100000001b3U;
        }
    }
    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void add(T value) { add(&value, sizeof value); }
    void add(std::string_view text) {
        add(text.size());
        add(text.data(), text.size());
    }
    void add(const Rect& rect) {
        for (const double side : {rect.x, rect.y, rect.width, rect.height}) add(side);
    }
    void add(const Matrix& matrix) {
        for (const double entry : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) add(entry);
    }
    void add(const Paint& paint) {
        for (const float part : {paint.alpha, paint.keep, paint.add[0], paint.add[1], paint.add[2]})
            add(part);
    }

    // A picture is known by its shape, since each run loads pictures of its own.
    void operator()(const DrawImage& draw) {
        add(draw.image->area);
        add(draw.image->width);
        add(draw.image->height);
        for (const double scale : draw.image->scales) add(scale);
        add(draw.matrix);
        add(draw.paint);
    }
    void operator()(const DrawText& draw) {
        add(std::string_view(draw.text).substr(0, draw.shown));
        add(draw.style.box);
        add(draw.style.typeface);
        add(draw.style.size);
        add(draw.style.colour);
        add(draw.style.align);
        add(draw.style.middle);
        add(draw.matrix);
        add(draw.paint);
    }
    void operator()(const ApplyCoverage& apply) {
        add(apply.revision);
        add(apply.erase);
        for (const Coverage::Patch& patch : apply.coverage->changes) {
            for (const int side : {patch.x, patch.y, patch.width, patch.height}) add(side);
        }
    }
    void operator()(const BeginLayer& begin) { add(begin.area); }
    void operator()(const EndLayer& end) { add(end.asMask); }

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325U;
};

/// What a player could see and hear at each step, and what is left at the end.
struct Game {
    std::vector<std::uint64_t> steps;
    std::map<std::string, int> effectsSent;
    std::vector<std::string> pagesOpened;
    /// The reminders are not here: they are due a day after the clock on the wall.
    std::string saved;
    std::string analytics;
};

Game play(std::uint32_t seed) {
    SilentVideo video;
    SilentAudio audio;
    MemoryStorage storage;
    Run run(video, audio, storage, seed);
    Game game;
    run.stepper = [&](Shell& shell) {
        shell.step();
        Fingerprint fingerprint;
        const DrawList list = shell.drawList();
        fingerprint.add(list.background);
        for (const DrawCommand& command : list.commands) std::visit(fingerprint, command);
        for (const SilentAudio::Voice& voice : audio.running()) {
            fingerprint.add(voice.recording);
            fingerprint.add(voice.playback.volume);
            fingerprint.add(voice.playback.repeats);
            fingerprint.add(voice.position);
        }
        fingerprint.add(shell.wantsToQuit());
        game.steps.push_back(fingerprint.value());
    };
    std::istringstream text(script);
    Player(run, seed).play(readScript(text, std::filesystem::path(PLAY_SCRIPTS) / "repeat.play"));

    game.effectsSent = run.shell().sound().effectsSent();
    game.pagesOpened = run.device().requests().pages;
    game.saved = storage.load(storeName(buildSettings().version)).text;
    game.analytics = storage.load("analytics").text;
    return game;
}

TEST(Repeat, OneSeedAndOneScriptAlwaysPlayOneGame) {
    const Game first = play(7);
    const Game again = play(7);
    ASSERT_GT(first.steps.size(), 1000U);
    const auto [mine, theirs] = std::ranges::mismatch(first.steps, again.steps);
    EXPECT_TRUE(mine == first.steps.end() && theirs == again.steps.end())
        << "the games part at step " << mine - first.steps.begin() << " of " << first.steps.size() << " and "
        << again.steps.size();
    EXPECT_EQ(first.effectsSent, again.effectsSent);
    EXPECT_EQ(first.pagesOpened, again.pagesOpened);
    EXPECT_EQ(first.saved, again.saved);
    EXPECT_EQ(first.analytics, again.analytics);
    EXPECT_NE(first.steps, play(8).steps) << "the fingerprints see what another seed changes";
}

}  // namespace
}  // namespace marivelle::playtest
