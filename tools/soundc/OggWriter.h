#pragma once

#include <vorbis/vorbisenc.h>

#include <filesystem>
#include <fstream>

#include "Signal.h"

namespace marivelle::soundc {

/// Encodes a recording as Ogg Vorbis, to its exact length. The same recording always gives the same bytes.
class OggWriter final {
public:
    static void write(const std::filesystem::path& file, const Audio& recording);

    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

private:
    OggWriter(const std::filesystem::path& file, std::size_t channels);
    ~OggWriter();

    void writeHeaders();
    void encode(const Audio& recording, std::size_t start, std::size_t count);
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*));

    std::ofstream output_;
    vorbis_info info_{};
    vorbis_dsp_state encoder_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace marivelle::soundc
