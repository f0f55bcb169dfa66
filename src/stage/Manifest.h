#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "platform/DrawList.h"
#include "stage/Ease.h"

// What the art compiler writes and the game reads. A package is a zip file holding "manifest.json" and, for
// each picture with pixels, "<index>.webp".

namespace marivelle {

/// A package that is missing, damaged or not ours.
class LoadError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where a picture is solid, on a grid laid over its area.
struct HitShape {
    /// Few enough for a cell to be counted in 16 bits: the art has hundreds of thousands of edges.
    static constexpr int mostCells = 1 << 16;

    int columns = 0;
    int rows = 0;
    /// The cells, counted row by row, at which solid starts or ends, ascending. The grid starts clear.
    std::vector<std::uint16_t> edges;

    bool operator==(const HitShape&) const = default;
};

/// A flattened drawing, or with no pixels the shape of a zone or a pad.
struct PictureData {
    Rect area;  ///< What the pixels and the hit shape cover.
    Rect box;   ///< What rules see; empty for a pad.
    HitShape shape;
    int width = 0;  ///< Pixels; 0 if it draws nothing.
    int height = 0;
    std::vector<double> scales;  ///< See Image.

    bool operator==(const PictureData&) const = default;
};

struct TextData {
    TextStyle style;
    std::string text;

    bool operator==(const TextData&) const = default;
};

/// Where something stands in its parent. It is scaled, then turned, then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;     ///< Not clamped: it reads back as written.

    bool operator==(const Pose&) const = default;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::sineInOut;  ///< The way here from the key before.
    int childFrame = 0;           ///< Where the child's own timeline is sent to play; 0 leaves it alone.

    bool operator==(const Keyframe&) const = default;
};

/// A run of frames, both ends included.
struct FrameSpan {
    int first = 1;
    int last = 1;

    bool operator==(const FrameSpan&) const = default;
};

/// Who takes presses: a clip, its parts, both or neither.
enum class Input { on, self, parts, off };

/// One child of a symbol.
struct Placement {
    enum class Kind { picture, text, symbol };

    Kind kind = Kind::picture;
    int index = 0;     ///< Into the manifest's list of that kind.
    std::string name;  ///< Empty for a part that the code does not see.
    Pose pose;         ///< Until the first key.
    bool visible = true;
    /// An in-between drawing, drawn whole and only while a change of frame fades: the lids half-shut on their
    /// way down and up, and shut while the old eyes and the new cross under them; or a drawing shown while
    /// they would be shut, instead of what the change takes and brings, such as a mouth between two mouths.
    enum class Between { none, half, shut, instead };
    Between between = Between::none;
    /// A look whose eyes are shut already, so that a blink from or to it skips the half-shut lids.
    bool shut = false;
    std::optional<Input> input;     ///< In place of its symbol's.
    int startFrame = 0;             ///< Where its own timeline starts playing; 0 for the usual start.
    std::vector<FrameSpan> frames;  ///< The frames it is on; empty for all.
    std::vector<Keyframe> keys;     ///< Ascending.

    bool operator==(const Placement&) const = default;
};

/// What happens when a timeline reaches a frame: the stop, then the cues, then the jump.
struct FrameScript {
    bool stop = false;
    std::vector<std::string> cues;
    int jump = 0;  ///< The frame to play from; 0 for none.

    bool operator==(const FrameScript&) const = default;
};

/// The plan of a clip.
struct SymbolData {
    int frames = 1;  ///< 0: it has no timeline of its own, and shows the frame that its parent shows.
    std::map<std::string, int, std::less<>> labels;
    std::map<int, FrameScript> scripts;
    std::vector<Placement> children;  ///< Back to front. A child symbol's index is below this symbol's.
    Input input = Input::on;
    std::optional<Rect> box;  ///< In place of the measured one.
    std::optional<int> mask;  ///< A picture, in the symbol's own coordinates, outside which nothing shows.
    /// Frames over which what a change of frame takes away fades out, and what it brings fades in; 0 for
    /// none.
    int fade = 0;

    bool operator==(const SymbolData&) const = default;
};

struct Manifest {
    std::vector<PictureData> pictures;
    std::vector<TextData> texts;
    std::vector<SymbolData> symbols;
    std::map<std::string, int, std::less<>> classes;  ///< The symbols that the code can make, by name.

    bool operator==(const Manifest&) const = default;
};

std::string writeManifest(const Manifest& manifest);

/// Throws LoadError unless the text is a manifest whose every index and frame is in range.
Manifest readManifest(std::string_view text);

}  // namespace marivelle
