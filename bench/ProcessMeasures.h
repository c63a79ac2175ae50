#pragma once
// What the kernel tells of this process: its resident memory, how long ago it started and the
// processor time of a thread.

namespace bench {

/// The resident memory of this process now, in megabytes (MiB).
double residentMegabytes();
/// Milliseconds since the process started (the kernel counts its start in ticks of the clock).
double millisSinceProcessStart();
/// The processor time that the calling thread has used, in milliseconds.
double threadMillis();

} // namespace bench
