/*
 * Checks the page arithmetic of PageMath with plain numbers, without a stage or frames: page
 * counts, grid places, the page a slide ends on, and where and how long a release glides. Pages
 * count from 1, items from 0.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/PageMath.h"

namespace orvane {
namespace {

TEST(PageMathTest, ItemsFillWholePagesRoundedUp) {
    EXPECT_EQ(PageMath::totalPages(7, 6), 2);
    EXPECT_EQ(PageMath::totalPages(6, 6), 1);
    EXPECT_EQ(PageMath::totalPages(0, 6), 0);
}

TEST(PageMathTest, TheGridFillsAPageRowByRowThenTheNextPage) {
    PageMath::Grid grid{.rows = 2, .columns = 3};
    EXPECT_EQ(PageMath::itemLocation(grid, 4), (rt::Point{10, 10}));
    // Six items fill a page, so item 6 opens the second one, 100 further down, or to the right
    // when horizontal. Item 11 is row 1, column 2 of that page: x = 100 + 20, y = 10.
    EXPECT_EQ(PageMath::itemLocation(grid, 6), (rt::Point{0, 100}));
    grid.horizontal = true;
    EXPECT_EQ(PageMath::itemLocation(grid, 6), (rt::Point{100, 0}));
    EXPECT_EQ(PageMath::itemLocation(grid, 11), (rt::Point{120, 10}));
}

TEST(PageMathTest, ASlideCountsAPageOncePastThePageRatioInItsDirection) {
    struct Case {
        double position;
        int increment;
        int extraPages;
        int page;
    };
    const Case cases[] = {
        {0, 5, 0, 1},    {40, 5, 0, 1},   {60, 5, 0, 2},    {160, -5, 0, 3},
        {140, -5, 0, 2}, {60, 5, 1, 3},   {900, 5, 0, 5}, // past the end stays on the last page
        {-30, -5, 0, 1}, {-80, -5, 0, 1}, {-180, -5, 0, 1}, {-80, 5, 0, 1}, // back past the first page
    };
    // Pages are 100 long here and turn at half: forward, 40 stays on page 1 and 60 reaches 2;
    // backward, 160 still counts as 3 and 140 as 2.
    for (const Case& c : cases) {
        PageMath::Slide slide{
            .position = c.position, .increment = c.increment, .extraPages = c.extraPages, .totalPages = 5};
        EXPECT_EQ(PageMath::pageAfterSlide(slide), c.page) << "position " << c.position;
    }
}

TEST(PageMathTest, AFlingCarriesTheLastMoveOnAndSettlingGoesToThePageStart) {
    // The last move times ten is added: 300 + 12 * 10 = 420. Settling takes a second per 1000
    // pixels, at most one second. With the limit on, targets stay within 0 and the maximum.
    EXPECT_EQ(PageMath::flingTarget(300, 12, 10, false, 0), 420);
    EXPECT_DOUBLE_EQ(PageMath::settleSeconds(300, 420), 0.12);
    EXPECT_EQ(PageMath::flingTarget(300, 12, 10, true, 350), 350);
    EXPECT_DOUBLE_EQ(PageMath::settleSeconds(300, 350), 0.05);
    EXPECT_EQ(PageMath::flingTarget(-40, -3, 10, true, 350), 0);
    EXPECT_DOUBLE_EQ(PageMath::settleSeconds(0, 5000), 1);

    // Page 3 starts at (3 - 1) * 400 = 800, or at the maximum of 750 when limited.
    EXPECT_EQ(PageMath::pageTarget(400, 3, false, 750), 800);
    EXPECT_DOUBLE_EQ(PageMath::settleSeconds(700, 800), 0.1);
    EXPECT_EQ(PageMath::pageTarget(400, 3, true, 750), 750);
    EXPECT_DOUBLE_EQ(PageMath::settleSeconds(700, 750), 0.05);
}

} // namespace
} // namespace orvane
