#pragma once

#include "platform/Video.h"

namespace marivelle {

/// A display that has a size and shows nothing, for playing the game without any video.
class SilentVideo final : public Video {
public:
    explicit SilentVideo(Size size = {480, 800}) : size_(size) {}

    Size size() const override { return size_; }
    void requestLowQuality() override {}
    void prepare(const Image&) override {}
    void release(const Image&) override {}
    void draw(const DrawList&) override {}
    Pixels capture(const DrawList&) override { return {}; }

private:
    Size size_;
};

}  // namespace marivelle
