/*
 * Builds clips from a vector clip, a sheet of cells and a packed byte sequence, and checks the
 * picture, offset and label of their frames. A small vector clip made of filled boxes lets the
 * expected pictures be written down as rectangles and colours. For packed sequences the tests also
 * write frames back and feed damaged bytes to a clip that already has frames, which must survive
 * the failed rebuild.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/HvqSequence.h"
#include "orvane/framework/animotion/VectorClip.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace orvane {
namespace {

/// A vector clip whose frames are filled rectangles: colour 0 leaves a frame empty.
class Boxes : public VectorClip {
public:
    struct Box {
        rt::Rectangle bounds;
        std::uint32_t colour;
        std::optional<std::string> label;
    };
    explicit Boxes(std::vector<Box> boxes) : boxes_(std::move(boxes)) {}
    int totalFrames() const override { return static_cast<int>(boxes_.size()); }
    // Frames count from 1, so lookups subtract one; a number outside 1 to totalFrames() must not
    // be passed.
    void gotoAndStop(int frame) override { at_ = frame; }
    std::optional<std::string> labelOn(int frame) const override { return boxes_[frame - 1].label; }
    rt::Rectangle bounds() const override {
        const Box& b = boxes_[at_ - 1];
        // Empty bounds are how a frame without a picture shows itself to the builder.
        return b.colour ? b.bounds : rt::Rectangle{};
    }
    // Leaves the matrix aside and fills the whole target, so boxes of equal size and colour give
    // equal pixels wherever they stand.
    void draw(rt::BitmapData& target, const rt::Matrix&, bool) const override {
        target.fillRect(target.rect(), boxes_[at_ - 1].colour);
    }

private:
    std::vector<Box> boxes_;
    int at_ = 1;
};

class BuildersTest : public test::AnimFixture {};

TEST_F(BuildersTest, FromAVectorClipRunsOfEqualFramesShareOneBitmapAndEmptyFramesHaveNone) {
    Boxes source({{{0, 0, 4, 4}, 0xFFFF0000, std::nullopt},
                  {{-2, -3, 2, 2}, 0xFF00FF00, "jump"},
                  {{5, 6, 2, 2}, 0xFF00FF00, std::nullopt},
                  {{}, 0, "jump"}});
    // Frames 2 and 3 are both 2 by 2 in the same colour, so they share a bitmap although they
    // stand at different places; the offset is kept on each frame.
    auto clip = player().buildFromMC(source);
    ASSERT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->frames()[1]->bitmapData().get(), clip->frames()[2]->bitmapData().get());
    EXPECT_EQ(clip->frames()[2]->x, 5);
    EXPECT_EQ(clip->frames()[1]->y, -3);
    EXPECT_FALSE(clip->frames()[3]->bitmapData());
    EXPECT_EQ(clip->getFrameLabelIndex("jump"), 2);
    EXPECT_EQ(clip->frames()[0]->bitmapData()->getPixel32(3, 3), 0xFFFF0000u);
    stage().addChild(clip);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->holder().bitmapData(), nullptr);
}

TEST_F(BuildersTest, ASheetIsCutIntoCellsRowByRowAtTheGivenOffset) {
    rt::BitmapData sheet(300, 200, true, 0);
    // Each cell gets its own colour: k = 4 falls in column 1, row 1, so the cell at 100, 100 is
    // painted with 5.
    for (int k = 0; k < 6; ++k)
        sheet.fillRect({(k % 3) * 100.0, (k / 3) * 100.0, 100, 100},
                       0xFF000000u | static_cast<std::uint32_t>(k + 1));
    // Five frames in three columns take two rows, so a cell is 300 / 3 by 200 / 2. The sixth cell
    // is painted but not taken.
    auto clip = player().buildFromBitmap(sheet, 3, 5, true, 7, 8, {{4, "four"}});
    ASSERT_EQ(clip->totalFrames(), 5);
    for (int k = 0; k < 5; ++k) {
        const auto& frame = clip->frames()[static_cast<std::size_t>(k)];
        EXPECT_EQ(frame->bitmapData()->width(), 100);
        EXPECT_EQ(frame->bitmapData()->getPixel32(50, 50), 0xFF000000u | static_cast<std::uint32_t>(k + 1));
        EXPECT_EQ(frame->x, 7);
        EXPECT_EQ(frame->y, 8);
    }
    EXPECT_EQ(clip->getFrameLabelIndex("four"), 4);
    EXPECT_THROW(player().buildFromBitmap(sheet, 0, 5), ArgumentError);
}

TEST_F(BuildersTest, APackedSequenceGivesFramesAtTheirCornersFromTheOrigin) {
    rt::Bytes bytes{'H', 'V', 'Q', 0, 10,   0,    20,   1,    0,    15,   0,    30,
                    0,   2,   0,   1, 0xFF, 0x11, 0x22, 0x33, 0x80, 0x44, 0x55, 0x66};
    auto clip = player().buildFromHVQ(bytes);
    ASSERT_EQ(clip->totalFrames(), 1);
    const auto& frame = clip->frames()[0];
    // Offsets are the stored corner less the origin: 15 - 10 = 5 across and 30 - 20 = 10 down.
    EXPECT_EQ(frame->x, 5);
    EXPECT_EQ(frame->y, 10);
    EXPECT_EQ(frame->bitmapData()->width(), 2);
    EXPECT_EQ(frame->bitmapData()->getPixel32(0, 0), 0xFF112233u);
    EXPECT_TRUE(clip->isPlay());

    // A sequence of no frames is valid and gives a clip that stands on frame 0.
    auto empty = player().buildFromHVQ(rt::Bytes{'H', 'V', 'Q', 0, 0, 0, 0, 0});
    EXPECT_EQ(empty->totalFrames(), 0);
    EXPECT_EQ(empty->currentFrame(), 0);

    // Writing with the same origin and reading again must give back the offset and the pixels, the
    // half-transparent one included.
    auto written = HvqSequence::read(HvqSequence::write(10, 20, HvqSequence::read(bytes)));
    EXPECT_TRUE(written[0].bitmap->equals(*frame->bitmapData()));
    EXPECT_EQ(written[0].x, 5);
}

TEST_F(BuildersTest, ABadPackedSequenceFailsAndLeavesTheFramesItHadUntouched) {
    rt::Bytes good{'H', 'V', 'Q', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0xFF, 1, 2, 3};
    struct Case {
        rt::Bytes bytes;
        std::string message;
    };
    rt::Bytes shortPixels(good.begin(), good.end() - 1);
    rt::Bytes twoAnnounced = good;
    // Announces a second frame that has no bytes, so reading runs out at its header.
    twoAnnounced[7] = 2;
    rt::Bytes negativeCount = good;
    negativeCount[7] = 0x80;
    rt::Bytes zeroWidth = good;
    zeroWidth[13] = 0;
    rt::Bytes hugeFrame = good;
    // Width and height both become 0x7F01, or 32513, which asks for 4,228,380,676 bytes of pixels.
    // That is more than a signed 32-bit number holds, and the shortage must still be found.
    hugeFrame[12] = 0x7F;
    hugeFrame[14] = 0x7F;
    for (const Case& c :
         {Case{{'G', 'I', 'F', 0, 0, 0, 0, 0}, "传入的数据格式不正确，应该是HVQ格式的数据！"},
          Case{{'H', 'V'}, "传入的数据格式不正确，应该是HVQ格式的数据！"},
          Case{shortPixels, "ends inside the pixels"}, Case{twoAnnounced, "ends inside a frame header"},
          Case{negativeCount, "announces 128 frames"}, Case{zeroWidth, "must be 1 or more"},
          Case{hugeFrame, "ends inside the pixels"}}) {
        auto clip = player().buildFromHVQ(good);
        auto before = clip->frames()[0];
        try {
            clip->buildFromHVQ(c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        ASSERT_EQ(clip->totalFrames(), 1);
        // The very same frame object is still there, so a rebuild must read all its input before
        // it replaces anything.
        EXPECT_EQ(clip->frames()[0].get(), before.get());
    }
}

} // namespace
} // namespace orvane
