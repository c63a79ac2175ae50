/*
 * Runs zlib's streaming calls over a whole input held in memory and returns the whole output. Both
 * directions feed input in slices that fit zlib's counters, grow the output by doubling, and trim
 * it at the end. Small wrapper structs own the zlib state, so it is released on exceptions too.
 * Inflation also checks its size and ratio limits after each step.
 */
#include "runtime/bytes/Zlib.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

#include "runtime/bytes/DataError.h"

namespace rt {
namespace {

constexpr int zlibWindowBits = 15;
constexpr int memoryLevel = 8;
constexpr std::size_t firstOutputChunk = 64 * 1024;
constexpr std::size_t expectedInflation = 4;

int windowBits(Zlib::Format format) {
    // Negative window bits tell zlib to use raw deflate data, with no header or checksum.
    return format == Zlib::Format::Zlib ? zlibWindowBits : -zlibWindowBits;
}

// zlib counts in unsigned int; larger inputs go in in slices.
uInt slice(std::size_t available) {
    return static_cast<uInt>(std::min<std::size_t>(available, std::numeric_limits<uInt>::max()));
}

struct InflateStream {
    z_stream z{};
    explicit InflateStream(Zlib::Format format) {
        if (inflateInit2(&z, windowBits(format)) != Z_OK)
            throw std::runtime_error("zlib could not start inflating");
    }
    // Runs only if the constructor finished, so a failed start does not reach inflateEnd.
    ~InflateStream() { inflateEnd(&z); }
};

struct DeflateStream {
    z_stream z{};
    DeflateStream(Zlib::Format format, int level) {
        if (deflateInit2(&z, level, Z_DEFLATED, windowBits(format), memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::invalid_argument(fmt::format("zlib could not start deflating at level {}", level));
    }
    ~DeflateStream() { deflateEnd(&z); }
};

std::string reason(const z_stream& z) {
    return z.msg ? z.msg : "corrupt data";
}

void checkLimits(std::size_t produced, std::size_t inputSize, const InflateLimits& limits) {
    if (produced > limits.maxBytes)
        throw DataError(
            fmt::format("the compressed data inflates past the limit of {} bytes", limits.maxBytes));
    // With the default limits, 1,000 input bytes may yield 1,048,576 bytes, the floor, although
    // that exceeds the ratio; one byte more throws. For 10,000 input bytes the ratio allows
    // 2,500,000. Reaching a limit exactly is accepted.
    if (produced > limits.ratioFloorBytes &&
        static_cast<double>(produced) > limits.maxRatio * static_cast<double>(inputSize))
        throw DataError(fmt::format("the compressed data inflates more than {} times its {} bytes",
                                    limits.maxRatio, inputSize));
}

} // namespace

Bytes Zlib::deflate(std::span<const std::uint8_t> data, Format format, int level) {
    DeflateStream stream(format, level);
    z_stream& z = stream.z;
    // Starts from zlib's own upper estimate; the doubling below is for when that is not enough.
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    std::size_t inputLeft = data.size();
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0) {
            z.avail_in = slice(inputLeft);
            inputLeft -= z.avail_in;
        }
        if (z.total_out == out.size())
            out.resize(out.size() * 2);
        z.next_out = out.data() + z.total_out;
        z.avail_out = slice(out.size() - z.total_out);
        // Z_FINISH may be given only once the last slice has been handed over. Empty input gets it
        // on the first call and still produces a complete stream.
        result = ::deflate(&z, inputLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        // Z_BUF_ERROR only means that this call could make no progress; the next pass offers more
        // room or input.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            throw std::runtime_error("zlib failed to deflate: " + reason(z));
    }
    out.resize(z.total_out);
    return out;
}

Bytes Zlib::inflate(std::span<const std::uint8_t> data, const InflateLimits& limits, Format format) {
    InflateStream stream(format);
    z_stream& z = stream.z;
    // One byte past the limit lets the limit itself be reached without an error.
    std::size_t ceiling =
        limits.maxBytes == std::numeric_limits<std::size_t>::max() ? limits.maxBytes : limits.maxBytes + 1;
    // A 10,000-byte input starts with 65,536 bytes, as four times its size is less. If maxBytes is
    // 100, the buffer gets 101 bytes: 100 bytes of output pass, while a 101st is seen and refused.
    Bytes out(std::min(ceiling, std::max(firstOutputChunk, data.size() * expectedInflation)));
    z.next_in = const_cast<Bytef*>(data.data());
    std::size_t inputLeft = data.size();
    std::size_t produced = 0;
    for (;;) {
        if (z.avail_in == 0 && inputLeft > 0) {
            z.avail_in = slice(inputLeft);
            inputLeft -= z.avail_in;
        }
        if (produced == out.size()) {
            checkLimits(produced, data.size(), limits);
            out.resize(std::min(ceiling, out.size() * 2));
        }
        z.next_out = out.data() + produced;
        z.avail_out = slice(out.size() - produced);
        uInt before = z.avail_out;
        int result = ::inflate(&z, Z_NO_FLUSH);
        produced += before - z.avail_out;
        // Checked before the result is examined, so a stream that ends in this very step is held
        // to the limits too.
        checkLimits(produced, data.size(), limits);
        if (result == Z_STREAM_END)
            break;
        // No dictionary is ever supplied, so a stream that asks for one cannot be decoded.
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR)
            throw DataError("the compressed data is corrupt: " + reason(z));
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        // Lack of progress means truncation only when no input is left. Empty input ends here as
        // well.
        if (result == Z_BUF_ERROR && z.avail_in == 0 && inputLeft == 0)
            throw EOFError("the compressed data ends before its stream does");
    }
    // Leftovers may sit both in the current slice and in the part not yet handed to zlib.
    if (z.avail_in != 0 || inputLeft != 0)
        throw DataError(
            fmt::format("{} bytes follow the end of the compressed stream", z.avail_in + inputLeft));
    out.resize(produced);
    return out;
}

} // namespace rt
