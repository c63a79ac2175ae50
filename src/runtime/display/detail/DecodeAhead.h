#pragma once
// For BitmapData: PNG pictures decoded on a worker thread before they are first shown, so that a
// frame that shows them does not wait for the decoding. A job holds its own copy of the bytes and
// its own pixels; the picture that asked for it takes them at its first use, or, when the worker
// has not begun it yet, drops it and decodes in place. Either way the pixels are the same.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt::detail {

struct DecodeJob {
    enum class State { Waiting, Running, Done, Dropped };
    std::vector<std::uint8_t> png;
    /// As many as the picture has, made by whoever queues the job.
    std::vector<std::uint32_t> pixels;
    /// Why decoding failed; empty when it did not.
    std::string error;
    State state = State::Waiting;
};

/// Puts the job in the worker's queue.
void decodeAhead(std::shared_ptr<DecodeJob> job);

/// Drops the job if the worker has not begun it; one that it is decoding is left to finish.
void dropDecoding(DecodeJob& job);

/// Ends the job for the picture: true once its pixels (or its error) are there to take, after
/// waiting for the worker if it is decoding them now; false when the worker had not begun, in
/// which case the job is dropped.
bool finishDecoding(DecodeJob& job);

} // namespace rt::detail
