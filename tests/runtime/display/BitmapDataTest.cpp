/*
 * Checks how BitmapData stores pixels, copies rectangles and turns pictures into PNG bytes and
 * back. Tests paint a small picture, put it through an operation and read it back with getPixel32
 * or equals. Damaged or hand-built PNG bytes drive the error paths; crc32 and headerOnly together
 * announce a size with no image data behind it. With decodePngOnFirstUse a bad header throws at
 * once while bad pixels are reported on use, so those tests compare reportedErrorCount before and
 * after, then call expectErrors so that the fixture's TearDown accepts the total.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DisplayTestSupport.h"
#include "runtime/display/BitmapData.h"

namespace rt::test {
namespace {

using BitmapDataTest = DisplayTest;

// CRC-32 as PNG defines it, worked bit by bit from the lowest. The register starts as all ones and
// is inverted at the end; without either step the header's check sum would not match.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG signature and header chunk announcing a picture of the given size, with a valid check sum.
std::vector<std::uint8_t> headerOnly(std::uint32_t width, std::uint32_t height) {
    // Eight signature bytes, then the chunk length and type. The length 13 counts the data alone:
    // two sizes of 4 bytes and 5 format bytes.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG numbers put the highest byte first: 8192 is 0x2000 and becomes 0, 0, 0x20, 0.
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0})
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    // Bit depth 8, colour type 6 (RGB with alpha), the standard compression and filter methods, no
    // interlacing.
    b.insert(b.end(), {8, 6, 0, 0, 0});
    // The check sum covers the chunk type and data but not the signature or length, hence the
    // start at 8 + 4 = 12.
    std::uint32_t crc = crc32(b.data() + 12, b.size() - 12);
    for (int shift : {24, 16, 8, 0})
        b.push_back(static_cast<std::uint8_t>(crc >> shift));
    return b;
}

TEST_F(BitmapDataTest, ColoursGoInAndOutUnpremultiplied) {
    auto bmp = make<BitmapData>(4, 4, true, 0);
    bmp->setPixel32(1, 1, 0x80FF0000);
    std::uint32_t back = bmp->getPixel32(1, 1);
    EXPECT_EQ(back >> 24, 0x80u);
    // Dividing the alpha back out may round, so red may be off by one.
    EXPECT_NEAR(static_cast<int>((back >> 16) & 0xFF), 0xFF, 1);
    // Pixel (1, 1) of a picture four wide is element 1 * 4 + 1 = 5, and its red is kept as 0xFF *
    // 0x80 / 0xFF = 0x80.
    EXPECT_EQ(bmp->pixels().data[5], 0x80800000u) << "kept premultiplied in memory";

    auto opaque = make<BitmapData>(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u) << "an opaque picture has no alpha";
    // Reading outside the picture gives 0 instead of an error, even when the picture is opaque.
    EXPECT_EQ(opaque->getPixel32(5, 5), 0u);
}

TEST_F(BitmapDataTest, ByteRunsFillAndReadRectangles) {
    auto bmp = make<BitmapData>(3, 2, true, 0);
    // Four bytes a pixel, alpha first, then red, green and blue: 0xFF, 1, 2, 3 reads back as
    // 0xFF010203.
    std::vector<std::uint8_t> run = {0xFF, 1, 2, 3, 0xFF, 4, 5, 6};
    bmp->setPixels({1, 1, 2, 1}, run);
    EXPECT_EQ(bmp->getPixel32(1, 1), 0xFF010203u);
    EXPECT_EQ(bmp->getPixel32(2, 1), 0xFF040506u);
    EXPECT_EQ(bmp->getPixels({1, 1, 2, 1}), run);
    // Six pixels need 24 bytes and the run has 8; a short run is refused, not applied in part.
    EXPECT_THROW(bmp->setPixels({0, 0, 3, 2}, run), std::invalid_argument);
}

TEST_F(BitmapDataTest, CopyPixelsCutsToBothPicturesAndMayMergeAlpha) {
    auto src = make<BitmapData>(4, 4, true, 0xFFFF0000);
    auto dst = make<BitmapData>(4, 4, true, 0xFF0000FF);
    // Placed at (2, 2), the 4 by 4 source overhangs, so just the lower right 2 by 2 corner turns
    // red.
    dst->copyPixels(*src, {0, 0, 4, 4}, {2, 2});
    EXPECT_EQ(dst->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(dst->getPixel32(3, 3), 0xFFFF0000u);

    auto clear = make<BitmapData>(2, 2, true, 0);
    dst->copyPixels(*clear, {0, 0, 2, 2}, {0, 0}, true);
    EXPECT_EQ(dst->getPixel32(0, 0), 0xFF0000FFu) << "merging a clear picture leaves what is there";
    dst->copyPixels(*clear, {0, 0, 2, 2}, {0, 0}, false);
    EXPECT_EQ(dst->getPixel32(0, 0), 0u);

    auto copy = dst->clone();
    EXPECT_TRUE(copy->equals(*dst));
    // Pixel (3, 3) was red from the first copy. Clearing it in the clone must leave dst as it was,
    // or the two would still be equal.
    copy->setPixel32(3, 3, 0);
    EXPECT_FALSE(copy->equals(*dst));
}

TEST_F(BitmapDataTest, PngRoundTripsAndDisposeFreesThePixels) {
    auto bmp = make<BitmapData>(5, 3, true, 0);
    bmp->setPixel32(0, 0, 0xFF102030);
    bmp->setPixel32(4, 2, 0x40FFFFFF);
    auto back = BitmapData::decodePng(bmp->encodePng());
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF102030u);
    EXPECT_EQ(back->getPixel32(4, 2) >> 24, 0x40u);

    bmp->dispose();
    EXPECT_EQ(bmp->width(), 0);
    EXPECT_EQ(bmp->getPixel32(0, 0), 0u);
    bmp->fillRect({0, 0, 5, 5}, 0xFFFFFFFF); // does nothing
}

TEST_F(BitmapDataTest, BadOrOversizedPngDataGivesAReadableError) {
    auto good = make<BitmapData>(2, 2, true, 0xFF00FF00)->encodePng();
    std::vector<std::uint8_t> truncated(good.begin(),
                                        good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<std::uint8_t> corrupt = good;
    // A PNG ends with a 12-byte IEND chunk, and the chunk before it ends with a 4-byte check sum,
    // so the 20th byte from the end is among the last four data bytes.
    corrupt[corrupt.size() - 20] ^= 0xFF; // inside the image data, so its check sum fails
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Both size cases carry a valid header, so the check sum cannot be the reason for refusing
    // them. 8192 by 8192 is 67,108,864 pixels, 256 MiB at four bytes each.
    const Case cases[] = {
        {"empty", {}},
        {"not png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}},
        {"truncated", truncated},
        {"corrupt", corrupt},
        {"huge", headerOnly(100000, 100000)},
        {"too many pixels", headerOnly(8192, 8192)},
    };
    for (const Case& c : cases) {
        try {
            BitmapData::decodePng(c.bytes);
            // Not fatal, so the remaining cases still run. An exception that is no
            // std::runtime_error would leave the loop and fail the test.
            ADD_FAILURE() << c.name << " decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("PNG"), std::string::npos) << c.name << ": " << e.what();
        }
    }
    EXPECT_THROW(make<BitmapData>(BitmapData::MAX_SIDE + 1, 1), std::invalid_argument);
    EXPECT_THROW(make<BitmapData>(0, 10), std::invalid_argument);
}

TEST_F(BitmapDataTest, APngDecodedOnFirstUseHasTheSamePixelsAsOneDecodedAtOnce) {
    auto bmp = make<BitmapData>(5, 3, true, 0);
    bmp->setPixel32(0, 0, 0xFF102030);
    bmp->setPixel32(4, 2, 0x40FFFFFF);
    auto opaque = make<BitmapData>(2, 2, false, 0x00654321);
    // The second picture has no alpha, so transparent() is compared for both kinds.
    for (const Ref<BitmapData>& original : {bmp, opaque}) {
        std::vector<std::uint8_t> png = original->encodePng();
        auto now = BitmapData::decodePng(png);
        auto later = BitmapData::decodePngOnFirstUse(png);
        EXPECT_EQ(later->width(), original->width()) << "the size is known before the pixels";
        EXPECT_EQ(later->height(), original->height());
        EXPECT_EQ(later->transparent(), now->transparent());
        EXPECT_TRUE(later->equals(*now));
        EXPECT_EQ(later->getPixel32(0, 0), now->getPixel32(0, 0));
    }

    // Drawn before anything read it: the first draw decodes it.
    auto drawn = BitmapData::decodePngOnFirstUse(bmp->encodePng());
    auto target = make<BitmapData>(5, 3, true, 0);
    target->draw(*drawn);
    EXPECT_EQ(target->getPixel32(0, 0), 0xFF102030u);
    EXPECT_EQ(target->getPixel32(4, 2) >> 24, 0x40u);
}

TEST_F(BitmapDataTest, APngDecodedOnFirstUseRefusesABadHeaderAtOnceAndReportsBadPixelsWhenUsed) {
    EXPECT_THROW(BitmapData::decodePngOnFirstUse({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}),
                 std::runtime_error);
    EXPECT_THROW(BitmapData::decodePngOnFirstUse(headerOnly(100000, 100000)), std::runtime_error);

    std::vector<std::uint8_t> corrupt = make<BitmapData>(2, 2, true, 0xFF00FF00)->encodePng();
    corrupt[corrupt.size() - 20] ^= 0xFF; // inside the image data, so its check sum fails
    // The damage lies behind the header, so creation succeeds and the size is known; the first
    // pixel read brings the error out.
    auto picture = BitmapData::decodePngOnFirstUse(corrupt);
    ASSERT_EQ(picture->width(), 2);
    std::size_t errors = reportedErrorCount();
    EXPECT_EQ(picture->getPixel32(1, 1), 0u) << "pixels that do not decode are left clear";
    EXPECT_EQ(reportedErrorCount(), errors + 1) << "and that is reported, once";
    picture->getPixel32(0, 0);
    EXPECT_EQ(reportedErrorCount(), errors + 1);
    // The fixture counts reported errors; this one was expected.
    expectErrors(1);
}

// The frames of an animation, made one after the other: once the first is used, those after it
// are decoded ahead, and every one still shows its own pixels, reports its own error, and may go
// before it is used.
TEST_F(BitmapDataTest, PicturesDecodedAheadShowTheirOwnPixelsAndErrors) {
    constexpr int FRAMES = 7, CORRUPT = 2, DISPOSED = 3, DROPPED = 4;
    std::vector<Ref<BitmapData>> originals; // as decoded at once
    std::vector<Ref<BitmapData>> frames;
    for (int i = 0; i < FRAMES; ++i) {
        // Size, colour and transparency vary with i (widths 40 to 46, even ones transparent), so a
        // frame given another frame's pixels fails the comparison.
        auto original = make<BitmapData>(40 + i, 30, i % 2 == 0, 0x80000000u | (0x1F3Fu * (i + 1)));
        original->setPixel32(i, i, 0xFF000000u | (0x25u << i));
        std::vector<std::uint8_t> png = original->encodePng();
        // The reference is decoded from the same bytes before they are damaged, so both sides have
        // been through the same encoding.
        originals.push_back(BitmapData::decodePng(png));
        if (i == CORRUPT)
            png[png.size() - 20] ^= 0xFF;
        frames.push_back(BitmapData::decodePngOnFirstUse(png));
    }
    std::size_t errors = reportedErrorCount();
    EXPECT_TRUE(frames[0]->equals(*originals[0]));
    // Both go right after the first use, when decoding ahead may already be working on them.
    frames[DISPOSED]->dispose();
    frames[DROPPED] = nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker may be done, or not
    // Backwards, so the last frame is asked for first and not in the order of creation.
    for (int i = FRAMES - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        if (i == DISPOSED || i == DROPPED)
            continue;
        if (i == CORRUPT) {
            EXPECT_EQ(frames[i]->getPixel32(0, 0), 0u) << "pixels that do not decode are left clear";
            continue;
        }
        EXPECT_TRUE(frames[i]->equals(*originals[i]));
        // At i = 6 this wraps to frame 0. At i = 1 it reads the corrupt frame a second time, which
        // must not report again. The skips above keep it off the disposed frame 3 and the null
        // frame 4; other constants need checking against that.
        frames[i + 1 < FRAMES ? i + 1 : 0]->getPixel32(0, 0); // a later first use decodes further ahead
    }
    EXPECT_EQ(frames[DISPOSED]->width(), 0);
    EXPECT_EQ(reportedErrorCount(), errors + 1) << "the bad picture is reported once, when used";
    expectErrors(1);
}

} // namespace
} // namespace rt::test
