#include "tools/content/sound/Mp3Encoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace tq::content::sound {
namespace {

/// Of the encoder's qualities, 0 best and 9 fastest: a good one costs little for sounds this short.
constexpr int ENCODER_QUALITY = 2;
/// The encoder's own rule for the room it needs: 1.25 times the samples and 7200 bytes.
std::size_t roomFor(std::size_t samples) {
    return samples + samples / 4 + 7200;
}

struct EncoderClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

void check(int result, const char* step) {
    if (result < 0)
        throw std::runtime_error(std::string("the MP3 encoder failed to ") + step + " (" +
                                 std::to_string(result) + ")");
}

} // namespace

std::vector<std::uint8_t> Mp3Encoder::encode(const SoundSignal& signal) {
    std::unique_ptr<lame_global_flags, EncoderClose> flags(lame_init());
    if (!flags)
        throw std::runtime_error("the MP3 encoder could not start");
    lame_global_flags* gf = flags.get();
    lame_set_in_samplerate(gf, SoundSignal::SAMPLE_RATE);
    lame_set_out_samplerate(gf, SoundSignal::SAMPLE_RATE);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, KILOBITS_PER_SECOND);
    lame_set_quality(gf, ENCODER_QUALITY);
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    check(lame_init_params(gf), "accept its settings");

    const std::vector<float>& samples = signal.samples();
    std::vector<std::uint8_t> out(roomFor(samples.size()));
    int written = lame_encode_buffer_ieee_float(gf, samples.data(), nullptr, static_cast<int>(samples.size()),
                                                out.data(), static_cast<int>(out.size()));
    check(written, "encode the samples");
    std::size_t size = static_cast<std::size_t>(written);
    int flushed = lame_encode_flush(gf, out.data() + size, static_cast<int>(out.size() - size));
    check(flushed, "finish the stream");
    size += static_cast<std::size_t>(flushed);
    out.resize(size);

    // The encoder left room for the summary frame at the start; it can be written only now.
    std::vector<std::uint8_t> summary(out.size());
    std::size_t summaryBytes = lame_get_lametag_frame(gf, summary.data(), summary.size());
    if (summaryBytes > 0 && summaryBytes <= out.size())
        std::memcpy(out.data(), summary.data(), summaryBytes);
    return out;
}

} // namespace tq::content::sound
