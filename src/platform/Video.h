#pragma once

#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

namespace marivelle {

/// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A picture in memory: red, green, blue and alpha, a byte each, row by row from the top.
struct Pixels {
    Size size;
    std::vector<std::uint8_t> rgba;
};

/// The display. It shows the stage whole and centred, and as much of the screen area as fits round it.
class Video {
public:
    virtual ~Video() = default;

    /// The display's size as it is now.
    virtual Size size() const = 0;
    /// Asks for speed before finish wherever the device has that choice.
    virtual void requestLowQuality() = 0;

    /// Decodes a picture ahead of its first showing. One that was not prepared is decoded when it is drawn.
    virtual void prepare(const Image& image) = 0;
    /// Forgets a picture. Every picture that was prepared or drawn is released before it is destroyed.
    virtual void release(const Image& image) = 0;

    /// Shows the list to the player.
    virtual void draw(const DrawList& list) = 0;
    /// What the player would see of the list.
    virtual Pixels capture(const DrawList& list) = 0;
};

}  // namespace marivelle
