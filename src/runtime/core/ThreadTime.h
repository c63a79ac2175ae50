#pragma once
// The processor time of the calling thread, for measuring work apart from whatever else the
// machine runs at the time.

namespace rt {

/// The processor time that the calling thread has used so far, in milliseconds.
double threadMillis();

} // namespace rt
