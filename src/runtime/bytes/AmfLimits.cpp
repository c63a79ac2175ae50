/*
 * Counts values, text and depth against the limits and throws DataError at the first excess; a
 * count too large for the input is an EOFError instead.
 */
#include "runtime/bytes/AmfLimits.h"

#include <fmt/format.h>

#include "runtime/bytes/DataError.h"

namespace rt {

void AmfBudget::countElement() {
    if (++elements_ > limits_.maxElements)
        throw DataError(fmt::format("more than {} values", limits_.maxElements));
}

void AmfBudget::countText(std::size_t bytes) {
    textBytes_ += bytes;
    if (textBytes_ > limits_.maxTextBytes)
        throw DataError(fmt::format("more than {} bytes of text", limits_.maxTextBytes));
}

void AmfBudget::checkCount(std::size_t count, std::size_t itemBytes, std::size_t remaining,
                           std::string_view what) {
    // Dividing avoids the overflow that count * itemBytes could have: with 20 bytes left, 20 / 8
    // allows 2 items, so 3 are refused. itemBytes must not be 0.
    if (count > remaining / itemBytes)
        throw EOFError(fmt::format("{} of {} items cannot fit in the {} bytes left", what, count, remaining));
}

AmfBudget::Nesting::Nesting(AmfBudget& budget) : budget_(budget) {
    // Checked before the increment, because a constructor that throws never runs its destructor
    // and the level would stay taken.
    if (budget_.depth_ >= budget_.limits_.maxDepth)
        throw DataError(fmt::format("values nest deeper than {} levels", budget_.limits_.maxDepth));
    ++budget_.depth_;
}

} // namespace rt
