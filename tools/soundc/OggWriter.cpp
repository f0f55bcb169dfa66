/*
 * Feeds a recording to libvorbis in chunks, packs the resulting packets into an Ogg stream and
 * writes its pages to a file. The headers must go out before any sound, and an empty chunk must
 * come last to let the encoder finish. The constructor and destructor are private, so a writer
 * lives only within one call of `write`.
 */
#include "OggWriter.h"

#include <algorithm>
#include <stdexcept>

namespace marivelle::soundc {
namespace {

// The music is most of the bytes. The effects are noisy, and squeezed harder they overshoot their peaks.
constexpr float musicQuality = 0.15F;
constexpr float effectQuality = 0.4F;
constexpr std::size_t chunkFrames = 4096;

}  // namespace

void OggWriter::write(const std::filesystem::path& file, const Audio& recording) {
    OggWriter writer(file, recording.size());
    writer.writeHeaders();
    const std::size_t length = recording.front().size();
    for (std::size_t start = 0; start < length; start += chunkFrames) {
        writer.encode(recording, start, std::min(chunkFrames, length - start));
    }
    writer.encode(recording, length, 0);  // An empty chunk ends the stream.
    // Closing flushes the buffer, and a stream keeps its failed state, so one check covers every
    // write before it.
    writer.output_.close();
    if (!writer.output_) throw std::runtime_error("cannot write " + file.string());
}

OggWriter::OggWriter(const std::filesystem::path& file, std::size_t channels)
    : output_(file, std::ios::binary) {
    // The quality follows from the channel count: a mono recording gets the one for effects,
    // anything wider the one for music.
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), sampleRate,
                               channels > 1 ? musicQuality : effectQuality) != 0) {
        throw std::runtime_error("cannot start the Vorbis encoder");
    }
    vorbis_analysis_init(&encoder_, &info_);
    vorbis_block_init(&encoder_, &block_);
    // A fixed serial number, rather than a random one, keeps the output the same from run to run.
    ogg_stream_init(&stream_, 1);
}

OggWriter::~OggWriter() {
    // Taken down in the reverse order of setting up, since the block and the encoder refer to what
    // was set up before them.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&encoder_);
    vorbis_info_clear(&info_);
}

void OggWriter::writeHeaders() {
    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing ends the page after the headers, as Vorbis in Ogg requires sound to begin on a
    // fresh one.
    writePages(ogg_stream_flush);
}

void OggWriter::encode(const Audio& recording, std::size_t start, std::size_t count) {
    // The buffer is always requested at full chunk size; `count` then tells the encoder how much
    // of it was filled.
    float** buffers = vorbis_analysis_buffer(&encoder_, chunkFrames);
    for (const Signal& channel : recording) std::copy_n(channel.data() + start, count, *buffers++);
    vorbis_analysis_wrote(&encoder_, static_cast<int>(count));
    // The encoder gathers samples until it has a block, so one chunk may give no packet or
    // several.
    while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
        ogg_packet packet;
        vorbis_analysis(&block_, &packet);
        ogg_stream_packetin(&stream_, &packet);
    }
    writePages(ogg_stream_pageout);
}

// `nextPage` decides whether a part-filled page is forced out or held back for more packets. A
// page points into the stream's own memory, so it is written before the next is asked for.
void OggWriter::writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
        output_.write(reinterpret_cast<const char*>(page.header), page.header_len);
        output_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace marivelle::soundc
