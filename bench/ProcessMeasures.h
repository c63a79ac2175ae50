#pragma once
// What the kernel tells of this process: its resident memory and how long ago it started.

namespace bench {

/// The resident memory of this process now, in megabytes (MiB).
double residentMegabytes();
/// Milliseconds since the process started (the kernel counts its start in ticks of the clock).
double millisSinceProcessStart();

} // namespace bench
