#pragma once
// For the display list's own .cpp files: a few threads that share the painting of a large batch of
// straight paints with the thread that draws the frame, a band of rows each at a time.

#include <functional>

namespace rt::detail {

/// Runs work(i) for every i below count, on the calling thread and the paint workers at once, and
/// returns once every one has run. The calls must touch nothing that another of them touches.
void runOnPaintWorkers(int count, const std::function<void(int)>& work);

/// The milliseconds, all told, that shared batches took on the wall clock beyond the calling
/// thread's own processor time in them: its wait for the workers to finish what they took, or for
/// a core. With the processor time of the drawing thread, how long a frame's drawing took.
double paintWorkersWaitedMs();

} // namespace rt::detail
