#include <gtest/gtest.h>

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/ui/Track.h"

namespace tq::content::anim::ui {
namespace {

TEST(TrackTest, ReadsItsValueAtEveryPlaceOfThePass) {
    struct Case {
        const char* written;
        double progress;
        bool circular;
        double value;
    };
    const Case cases[] = {
        {"4", 0.7, false, 4},
        {"1 3", 0, false, 1},
        {"1 3", 0.5, false, 2},
        {"1 3", 1, false, 3},
        // A loop's list comes back to its first value, so that the last frame leads into the first.
        {"1 3", 0.5, true, 3},
        {"1 3", 0.75, true, 2},
        {"0 10 20 30", 0.75, true, 30},
        // One value a frame: frame 3 of five is at 2/4 of a one-shot pass.
        {"5 6 7 8 9", 0.5, false, 7},
        {"-0.25>1", 0.2, true, 0},
        {"0>1", 0.25, false, 0.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Track::parse(c.written).at(c.progress, c.circular), c.value)
            << c.written << " at " << c.progress << (c.circular ? " in a loop" : "");
}

TEST(TrackTest, RefusesWhatIsNoNumber) {
    for (const char* written : {"", "  ", "big", "1 x", "1>", ">2", "1,5"})
        EXPECT_THROW(Track::parse(written), ArtError) << '"' << written << '"';
}

} // namespace
} // namespace tq::content::anim::ui
