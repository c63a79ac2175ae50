/*
 * Exercises the scroll bar and the number component against a small in-memory library whose
 * pictures have known sizes. The fixture loads the package, the helpers wrap a child descriptor in
 * a component, and the tests put it on the stage and read back positions. A bar lays itself out on
 * the next frame, whereas a number builds its characters as soon as it joins the stage. Bitmap
 * counts show that a number gives its pictures back.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUINumber.h"
#include "orvane/framework/kui/KUIScrollBar.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

// Width of each character picture. The expected positions follow from it: with a spacing of 2,
// characters stand at 0, 12 and 24.
constexpr int DIGIT_WIDTH = 10;

class KUIScrollBarAndNumberTest : public test::KUIFixture {
protected:
    // The library holds pictures for 0 to 3, plus and minus, but none for the decimal point; the
    // failure test with 2.5 depends on that gap.
    void SetUp() override {
        KUIFixture::SetUp();
        std::vector<rt::Ref<KUIChildVO>> characters;
        test::LayoutLibrary library;
        for (std::string c : {"0", "1", "2", "3", "+", "-"}) {
            characters.push_back(child(c, "Bmp_Char" + c));
            library.picture("Bmp_Char" + c, DIGIT_WIDTH, 14);
        }
        auto arrows = spriteItem<KUIScrollBarLibItemVO>(
            "KUI_Bar",
            {child<KUIImageChildVO>("bnTrack", "Bmp_Track"), child<KUIImageChildVO>("bnUp", "Bmp_Arrow"),
             child<KUIImageChildVO>("bnDown", "Bmp_Arrow", 0, 50),
             child<KUIImageChildVO>("bnSlider", "Bmp_Arrow", 0, 30)});
        package = library.item("KUI_Digits", spriteItem<KUINumberLibItemVO>("KUI_Digits", characters))
                      .item("KUI_Bar", arrows)
                      .item("KUI_Bare", spriteItem<KUIScrollBarLibItemVO>(
                                            "KUI_Bare", {child<KUIImageChildVO>("bnTrack", "Bmp_Track")}))
                      .item("KUI_Trackless", spriteItem<KUIScrollBarLibItemVO>("KUI_Trackless", {}))
                      .picture("Bmp_Track", 20, 100)
                      .picture("Bmp_Arrow", 20, 20)
                      .load();
    }
    // The stage is emptied before the base class tears down, so components leave it while the
    // fixture's content is still there.
    void tearDownContent() override {
        stage().removeChildren();
        KUIFixture::tearDownContent();
    }
    // The descriptor gets a scaleX of 2 on purpose, so that a bar reporting 1 proves the
    // descriptor's scale was not taken over.
    rt::Ref<KUIScrollBar> bar(const std::string& item, int height, int width = 0) {
        auto vo = child<KUIScrollBarChildVO>("bar", item);
        vo->height = height;
        vo->width = width;
        vo->scaleX = 2;
        return rt::make<KUIScrollBar>(vo);
    }
    rt::Ref<KUINumber> number(double value) {
        auto vo = child<KUINumberChildVO>("num", "KUI_Digits", 100, 50);
        vo->value = value;
        return rt::make<KUINumber>(vo);
    }
    // Character positions cut to whole numbers, each followed by a space, so an expected row ends
    // in a blank.
    static std::string row(const KUINumber& n) {
        std::string xs;
        for (int i = 0; i < n.characters()->numChildren(); ++i)
            xs += std::to_string(static_cast<int>(n.characters()->childAt(i)->x())) + " ";
        return xs;
    }
};

TEST_F(KUIScrollBarAndNumberTest, AVerticalBarPutsItsArrowsAtTheEndsAndStretchesTheTrack) {
    auto b = bar("KUI_Bar", 300);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1); // the laid-out scale is not the bar's
    int layouts = 0;
    b->addEventListener(KUIScrollBar::UI_LAYOUT, rt::Listener::fn(b.get(), [&](rt::Event&) { ++layouts; }));
    stage().addChild(b);
    EXPECT_EQ(b->direction(), KUIScrollBarChildVO::UNDECIDED);
    frames(1);
    EXPECT_EQ(b->direction(), KUIScrollBarChildVO::VERTICAL); // 20 wide, 70 high
    EXPECT_EQ(layouts, 1);
    EXPECT_DOUBLE_EQ(b->upArrow()->y(), 0);
    // The arrows are 20 high, so the track gets 300 - 20 - 20 = 260 and starts at 20.
    EXPECT_DOUBLE_EQ(b->downArrow()->getBounds(b.get()).bottom(), 300);
    EXPECT_DOUBLE_EQ(b->track()->y(), 20);
    EXPECT_DOUBLE_EQ(b->track()->height(), 260);
    EXPECT_DOUBLE_EQ(b->slider()->y(), 30); // the component places it

    // Setting the same height twice before one frame must cost a single layout. The track becomes
    // 400 - 40 = 360, and scaleY stays 1 because the height is laid out, not scaled.
    b->setHeight(400);
    b->setHeight(400);
    frames(1);
    EXPECT_EQ(layouts, 2);
    EXPECT_DOUBLE_EQ(b->scaleY(), 1);
    EXPECT_DOUBLE_EQ(b->track()->height(), 360);
    EXPECT_DOUBLE_EQ(b->height(), 400);

    // The two arrows need 40, more than the 30 given. The track would come to -10 and is held at
    // 1, still starting below the up arrow.
    b->setHeight(30);
    frames(1);
    EXPECT_DOUBLE_EQ(b->track()->height(), 1);
    EXPECT_DOUBLE_EQ(b->track()->y(), 20);
}

TEST_F(KUIScrollBarAndNumberTest, ABarWithoutArrowsIsAllTrackAndOffTheStageNothingMoves) {
    auto wide = bar("KUI_Bare", 0, 150);
    wide->setDirection(KUIScrollBarChildVO::HORIZONTAL);
    stage().addChild(wide);
    frames(1);
    EXPECT_DOUBLE_EQ(wide->track()->x(), 0);
    EXPECT_DOUBLE_EQ(wide->track()->width(), 150);

    // This bar is not added to the stage, so setting its height leads to no layout event.
    auto off = bar("KUI_Bare", 300);
    int layouts = 0;
    off->addEventListener(KUIScrollBar::UI_LAYOUT,
                          rt::Listener::fn(off.get(), [&](rt::Event&) { ++layouts; }));
    off->setHeight(300);
    frames(1);
    EXPECT_EQ(layouts, 0);
    // Decided all the same, by what it measures: pictures off the stage have no size yet.
    EXPECT_EQ(off->direction(), KUIScrollBarChildVO::HORIZONTAL);

    // The missing track surfaces as a reported error during the frame, not as an exception, hence
    // the comparison with the count taken before.
    const std::size_t errors = rt::reportedErrorCount();
    stage().addChild(bar("KUI_Trackless", 100));
    frames(1);
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1);
}

TEST_F(KUIScrollBarAndNumberTest, ANumberShowsItsCharactersOnlyOnTheStage) {
    struct Case {
        double value;
        bool plus;
        std::string text;
    };
    // The plus sign is for values above zero: 0 stays "0", and a negative value carries its own
    // minus.
    for (const Case& c : {Case{12, true, "+12"}, Case{0, true, "0"}, Case{-3, true, "-3"},
                          Case{123, false, "123"}, Case{0.5, false, "0.5"}})
        EXPECT_EQ(KUINumber::textOf(c.value, c.plus), c.text);

    auto n = number(123);
    n->setSpacing(2);
    frames(1);
    EXPECT_EQ(n->characters()->numChildren(), 0);
    EXPECT_EQ(manager().bitmapCount("Bmp_Char1"), 0);
    stage().addChild(n);
    EXPECT_EQ(row(*n), "0 12 24 "); // in the same frame
    EXPECT_EQ(manager().bitmapCount("Bmp_Char1"), 1);
    // Alignment and both values are set before one frame, and the last value counts. "-12" is 3 *
    // 10 + 2 * 2 = 34 wide, so right alignment moves the character container to -34.
    n->setHAlign("right");
    n->setValue(3);
    n->setValue(-12);
    frames(1);
    EXPECT_EQ(row(*n), "0 12 24 ");
    EXPECT_DOUBLE_EQ(n->characters()->x(), -34);
    // Leaving the stage drops the characters and their bitmaps at once, without waiting for a
    // frame.
    stage().removeChild(*n);
    EXPECT_EQ(n->characters()->numChildren(), 0);
    EXPECT_EQ(manager().bitmapCount("Bmp_Char1"), 0);
    n->dispose();
}

TEST_F(KUIScrollBarAndNumberTest, ACharacterWithoutAPictureFailsAfterTheOnesBefore) {
    auto n = number(2.5);
    try {
        stage().addChild(n);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Number类型的元件创建出错，缺少数字图片资源:\".\"");
    }
    // The "2" was built before the point failed and stays in place; dispose must still hand its
    // bitmap back.
    EXPECT_EQ(n->characters()->numChildren(), 1);
    n->setUniformScale(2);
    EXPECT_DOUBLE_EQ(n->scaleX(), 2);
    EXPECT_DOUBLE_EQ(n->scaleY(), 2);
    n->dispose();
    EXPECT_EQ(manager().bitmapCount("Bmp_Char2"), 0);
}

} // namespace
} // namespace orvane
