/*
 * Turns item counts, scroll positions and slide increments into page numbers, item places, scroll
 * targets and durations. The functions hold no state: ScrollPageList passes in its settings and
 * position and applies the results itself. Pages count from 1, item indexes from 0.
 */
#include "orvane/framework/assistant/components/PageMath.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Value.h"

namespace orvane {

int PageMath::totalPages(int itemCount, int itemsOfPage) {
    if (itemCount <= 0 || itemsOfPage <= 0)
        return 0;
    // Adding one less than a full page makes the integer division round up: 13 items at 6 a page
    // give 18 / 6 = 3.
    return (itemCount + itemsOfPage - 1) / itemsOfPage;
}

rt::Point PageMath::itemLocation(const Grid& grid, int index) {
    // Rows and columns must be above zero, as both end up as divisors. With 2 rows of 3, index 10
    // gives page 1 (from zero), rest 4, row 1, column 1.
    int perPage = grid.rows * grid.columns;
    int page = index / perPage;
    int rest = index - page * perPage;
    int row = rest / grid.columns;
    int column = rest % grid.columns;
    if (grid.horizontal)
        return {static_cast<double>(page * grid.pageWidth + column * grid.itemXSpace),
                static_cast<double>(row * grid.itemYSpace)};
    return {static_cast<double>(column * grid.itemXSpace),
            static_cast<double>(page * grid.pageHeight + row * grid.itemYSpace)};
}

int PageMath::pageAfterSlide(const Slide& slide) {
    double r = slide.pageSize == 0 ? 0 : slide.position / slide.pageSize;
    int page;
    if (r <= 0) {
        // Content pulled back past the first page's start is still on the first page.
        page = 1;
    } else {
        int whole = rt::toInt(r);
        double part = std::abs(r - whole);
        // With page size 100 and ratio 0.5, position 130 gives page 2 in either direction, and 160
        // gives page 3.
        if (slide.increment > 0)
            page = part > slide.pageRatio ? whole + 1 + slide.extraPages : whole;
        else
            page = 1 - part > slide.pageRatio ? whole - slide.extraPages : whole + 1;
        page += 1;
    }
    // With no pages at all this branch gives 0, and the lower limit of 1 is not applied.
    if (page > slide.totalPages)
        page = slide.totalPages;
    else if (page < 1)
        page = 1;
    return page;
}

double PageMath::flingTarget(double position, int lastIncrement, int ratio, bool forceArea, int maxScroll) {
    double target = position + static_cast<double>(lastIncrement) * ratio;
    // std::clamp needs ordered bounds, so a negative maximum counts as 0.
    if (forceArea)
        target = std::clamp(target, 0.0, static_cast<double>(std::max(maxScroll, 0)));
    return target;
}

double PageMath::pageTarget(int pageSize, int page, bool forceArea, int maxScroll) {
    double target = static_cast<double>(pageSize) * (page - 1);
    if (forceArea && target > maxScroll)
        target = maxScroll;
    return target;
}

double PageMath::settleSeconds(double position, double target) {
    return std::min(LONGEST_SECONDS, std::abs(position - target) / PIXELS_PER_SECOND);
}

} // namespace orvane
