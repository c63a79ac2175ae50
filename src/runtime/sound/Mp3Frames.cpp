/*
 * Measures an MP3 by walking its frame headers and adding up the samples they stand for. scanMp3()
 * first narrows the data to the part between a leading ID3v2 tag and a trailing 128-byte tag, then
 * looks for a believable first frame and steps from header to header by each frame's computed
 * size. readHeader() serves both the search and the walk. Data without a countable frame ends in
 * an AudioError.
 */
#include "runtime/sound/Mp3Frames.h"

#include <array>
#include <cstring>
#include <optional>

#include "runtime/sound/AudioDevice.h"

namespace rt {
namespace {

constexpr std::size_t headerBytes = 4;
constexpr std::size_t id3HeaderBytes = 10;
constexpr std::size_t id3FooterBytes = 10;
constexpr std::uint8_t id3FooterFlag = 0x10;
constexpr std::size_t id3v1Bytes = 128;

enum class Version { Mpeg1, Mpeg2, Mpeg25 };

// Kilobits per second by bitrate index; 0 is the free format, which we do not read.
constexpr std::array<std::array<int, 15>, 3> mpeg1Bitrates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // layer III
}};
constexpr std::array<std::array<int, 15>, 2> mpeg2Bitrates = {{
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}, // layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},      // layers II and III
}};
constexpr std::array<int, 3> mpeg1Rates = {44100, 48000, 32000};

// What one header tells. `bytes` is the size of the whole frame, header included, and so the
// distance to the next header.
struct Frame {
    Version version;
    int layer; // 1..3
    int sampleRate;
    int channels;
    int samples;
    std::size_t bytes;
    bool crc;
};

// Reads exactly four bytes, so the caller must have checked that they are there. For FF FB 90 00
// it finds MPEG-1 layer III, 128 kbit/s, 44100 Hz, two channels and no CRC, which gives 144 *
// 128000 / 44100 = 417 bytes.
std::optional<Frame> readHeader(const std::uint8_t* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return std::nullopt;
    int versionBits = (h[1] >> 3) & 3;
    int layerBits = (h[1] >> 1) & 3;
    int bitrateIndex = h[2] >> 4;
    int rateIndex = (h[2] >> 2) & 3;
    // Besides refusing reserved values, this keeps the table lookups below in range: bitrate index
    // 15 and rate index 3 lie just past the ends of their tables.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    Frame f{};
    f.version = versionBits == 3 ? Version::Mpeg1 : versionBits == 2 ? Version::Mpeg2 : Version::Mpeg25;
    f.layer = 4 - layerBits;
    f.crc = (h[1] & 1) == 0;
    f.channels = (h[3] >> 6) == 3 ? 1 : 2;
    // The lower versions halve or quarter the MPEG-1 rates: rate index 0 means 44100, 22050 or
    // 11025 Hz.
    int divisor = f.version == Version::Mpeg1 ? 1 : f.version == Version::Mpeg2 ? 2 : 4;
    f.sampleRate = mpeg1Rates[rateIndex] / divisor;
    int kbps = f.version == Version::Mpeg1 ? mpeg1Bitrates[f.layer - 1][bitrateIndex]
                                           : mpeg2Bitrates[f.layer == 1 ? 0 : 1][bitrateIndex];
    int padding = (h[2] >> 1) & 1;
    long bitrate = kbps * 1000L;
    if (f.layer == 1) {
        f.samples = 384;
        f.bytes = static_cast<std::size_t>((12 * bitrate / f.sampleRate + padding) * 4);
    } else if (f.layer == 2 || f.version == Version::Mpeg1) {
        f.samples = 1152;
        f.bytes = static_cast<std::size_t>(144 * bitrate / f.sampleRate + padding);
    } else {
        f.samples = 576;
        f.bytes = static_cast<std::size_t>(72 * bitrate / f.sampleRate + padding);
    }
    return f;
}

std::size_t skipId3v2(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < id3HeaderBytes || std::memcmp(bytes.data(), "ID3", 3) != 0)
        return 0;
    std::size_t size = 0;
    // The tag size holds seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, and with the
    // 10-byte header 267 bytes are skipped. The result may exceed the data, so scanMp3() compares
    // it with the end.
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (bytes[i] & 0x7F);
    size += id3HeaderBytes;
    if (bytes[5] & id3FooterFlag)
        size += id3FooterBytes;
    return size;
}

std::size_t audioEnd(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= id3v1Bytes && std::memcmp(bytes.data() + bytes.size() - id3v1Bytes, "TAG", 3) == 0)
        return bytes.size() - id3v1Bytes;
    return bytes.size();
}

/// An encoder's summary frame ("Xing" or "Info") stands first and holds no sound. Its frame count
/// is not trusted: the frames are counted instead.
bool isSummaryFrame(const std::uint8_t* frame, const Frame& f) {
    if (f.layer != 3)
        return false;
    std::size_t sideInfo =
        f.version == Version::Mpeg1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    // The marker follows the header, the optional CRC and the side information: at byte 36 for
    // MPEG-1 stereo without a CRC.
    std::size_t at = headerBytes + (f.crc ? 2 : 0) + sideInfo;
    if (at + 4 > f.bytes)
        return false;
    return std::memcmp(frame + at, "Xing", 4) == 0 || std::memcmp(frame + at, "Info", 4) == 0;
}

/// Where the first frame starts that is followed by another frame, or by the end of the data.
std::optional<std::size_t> findFirstFrame(std::span<const std::uint8_t> bytes, std::size_t from,
                                          std::size_t end) {
    // The sync bits can also turn up by chance in other data, so one good header is not enough;
    // the next one must stand exactly where this frame ends. Near the end, fewer than four
    // remaining bytes are accepted instead.
    for (std::size_t at = from; at + headerBytes <= end; ++at) {
        auto f = readHeader(bytes.data() + at);
        if (!f || at + f->bytes > end)
            continue;
        std::size_t next = at + f->bytes;
        if (next + headerBytes > end || readHeader(bytes.data() + next))
            return at;
    }
    return std::nullopt;
}

} // namespace

Mp3Summary scanMp3(std::span<const std::uint8_t> bytes) {
    std::size_t end = audioEnd(bytes);
    std::size_t start = skipId3v2(bytes);
    auto first = start < end ? findFirstFrame(bytes, start, end) : std::nullopt;
    if (!first)
        throw AudioError("the data holds no MP3 audio frame");

    auto firstFrame = readHeader(bytes.data() + *first);
    Mp3Summary summary;
    summary.sampleRate = firstFrame->sampleRate;
    summary.channels = firstFrame->channels;

    std::uint64_t samples = 0;
    std::size_t at = *first;
    if (isSummaryFrame(bytes.data() + at, *firstFrame))
        at += firstFrame->bytes;
    // Walk frame by frame; anything after the last whole frame is trailing data and ignored.
    while (at + headerBytes <= end) {
        auto f = readHeader(bytes.data() + at);
        // One sample rate turns the whole sum into time, so a frame with another rate ends the
        // count.
        if (!f || at + f->bytes > end || f->sampleRate != summary.sampleRate)
            break;
        samples += static_cast<std::uint64_t>(f->samples);
        ++summary.frames;
        at += f->bytes;
    }
    // Reached when a summary frame was the only frame.
    if (summary.frames == 0)
        throw AudioError("the data holds no MP3 audio frame");
    // 100 frames of 1152 samples at 44100 Hz last about 2612 ms.
    summary.lengthMillis = static_cast<double>(samples) * 1000.0 / summary.sampleRate;
    return summary;
}

} // namespace rt
