#pragma once
// The game played several times, each play in a process of its own, and each measurement's middle
// value over the plays. The machine's speed can change over seconds when other programs share its
// processors, and a single play can fall into such a spell; the middle of several is what the
// game itself does.

#include <string>
#include <utility>
#include <vector>

namespace bench {

/// A play's measurements in the order it printed them.
using Measures = std::vector<std::pair<std::string, double>>;

/// Runs this program again with the arguments and reads the "name value" lines of its standard
/// output; its error output is this program's. Throws when it does not end well.
Measures playApart(const std::vector<std::string>& arguments);

/// For each measurement of the first play, in its order, the middle of its values over the plays
/// (the mean of the two middle ones for an even count). Throws when a play lacks one.
Measures middleOf(const std::vector<Measures>& plays);

} // namespace bench
