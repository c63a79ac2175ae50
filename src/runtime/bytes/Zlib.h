#pragma once
// Deflate and inflate, as zlib streams (header and checksum) or as raw deflate data. Inflation is
// bounded: it stops with a DataError as soon as the output would pass the given size or ratio, so
// a small hostile input cannot claim a huge buffer. A truncated or corrupt stream is a DataError.

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/core/Value.h"

namespace rt {

struct InflateLimits {
    /// The most bytes that the output may hold.
    std::size_t maxBytes = std::size_t(256) << 20;
    /// The most output bytes per input byte; checked only once the output passes ratioFloorBytes,
    /// since tiny inputs of real data (runs of zeros, say) inflate far.
    double maxRatio = 250;
    std::size_t ratioFloorBytes = std::size_t(1) << 20;
};

class Zlib {
public:
    enum class Format : std::uint8_t {
        /// The zlib container: a two-byte header, deflate data and an Adler-32 trailer.
        Zlib,
        /// Deflate data alone, as inside a zip archive.
        Raw
    };
    static constexpr int defaultLevel = 6;

    static Bytes deflate(std::span<const std::uint8_t> data, Format format = Format::Zlib,
                         int level = defaultLevel);
    /// The whole input must be one stream: bytes after its end are a DataError too.
    static Bytes inflate(std::span<const std::uint8_t> data, const InflateLimits& limits = {},
                         Format format = Format::Zlib);
};

} // namespace rt
