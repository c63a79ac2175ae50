#pragma once
// The arithmetic of a paged list: how many pages its items fill, where an item stands on the
// page grid, which page a slide has reached, and where a release sends the content. Kept apart
// from the list so that each rule can be checked by itself.

#include "runtime/display/Point.h"

namespace orvane {

class PageMath {
public:
    /// Milliseconds of settling per 1000 pixels of distance, and the longest settling.
    static constexpr double PIXELS_PER_SECOND = 1000;
    static constexpr double LONGEST_SECONDS = 1;

    struct Grid {
        bool horizontal = false;
        int rows = 1;
        int columns = 1;
        int itemXSpace = 10;
        int itemYSpace = 10;
        int pageWidth = 100;
        int pageHeight = 100;
    };

    /// The item count divided by the items of a page, rounded up; 0 for no items.
    static int totalPages(int itemCount, int itemsOfPage);
    /// Pages side by side (horizontal) or one under the other, each filled row by row.
    static rt::Point itemLocation(const Grid& grid, int index);

    struct Slide {
        double position = 0;
        int pageSize = 100;
        int increment = 0;
        double pageRatio = 0.5;
        int extraPages = 0;
        int totalPages = 0;
    };
    /// The page, from 1, that a slide reaches at that position: a slide forward must pass the
    /// page ratio of a page to count the next page, a slide back the same to leave one.
    static int pageAfterSlide(const Slide& slide);

    /// Where a fling ends: the last increment carried on, within 0 to the maximum when forced.
    static double flingTarget(double position, int lastIncrement, int ratio, bool forceArea, int maxScroll);
    /// The start of the page, no further than the maximum when forced.
    static double pageTarget(int pageSize, int page, bool forceArea, int maxScroll);
    /// Seconds from the position to the target at the settling speed, at most the longest.
    static double settleSeconds(double position, double target);
};

} // namespace orvane
