#pragma once

#include <string>

#include "levels/common/Hand.h"
#include "levels/common/LevelScene.h"
#include "widgets/Particles.h"
#include "widgets/ShuffleBag.h"

namespace marivelle {

/// What rewards and enlivens the child's work on one screen: sparkles, the heroine's voice, and what streams
/// from a tool.
class Effects final {
public:
    static constexpr Rect figureArea{130, 250, 170, 350};

    Effects(const Screen& screen, const LevelScene& level);

    /// Where `celebrate` scatters its sparkles.
    Rect sparkleArea = figureArea;
    std::size_t sparkleCap = 30;  ///< How many of them live at once.
    Range sparkleXVel{-6, 6};
    Range sparkleYVel{-8, 6};

    /// A finished step: its chime, and sparkles over the heroine for 100 frames, or for what is left of a
    /// run.
    void celebrate();
    /// The same with sparkles for 50 frames from now.
    void celebrateBriefly();
    /// Silent sparkles for that many frames. A run that is under way is left as it is.
    void sprinkle(int frames);
    /// Ends the sparkles, if they are running.
    void endCelebration();
    /// One of the heroine's nine exclamations, none twice until all have been heard.
    void playRandomExp();

    /// Marks a choice with a chime and one sparkle. While a sparkle shows, there is only the chime.
    void showSparkle(Point position, double scale = 1);
    /// The sparkle without the chime.
    void twinkle(Point position, double scale = 1);
    /// Plays a clip of that class from frame 2, in front of everything, and removes it when it cues "over".
    Clip& playOnce(std::string_view symbol, Point position);

    /// Streams particles from the pointer for as long as the hand works with the tool that it has now.
    void stream(const Hand& hand, const Emitter& emitter);
    void sprayWater(const Hand& hand);

private:
    void sparkleFrame();

    const Screen& screen_;
    Scope scope_;
    std::string dropSymbol_;
    std::string sparkSymbol_;
    std::string sparkleSymbol_;
    Particles particles_;  ///< Sparkles and streams share one swarm, and one cap.
    ShuffleBag<std::string> expressions_;
    Task sparkles_;
    int sparkleFramesLeft_ = 0;
    Task stream_;
    ClipPtr sparkle_;
};

}  // namespace marivelle
