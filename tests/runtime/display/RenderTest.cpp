/*
 * Puts display objects on a stage, renders it and checks the screenshot, so rendering is judged by
 * the pixels it leaves. Simple scenes are checked at chosen points. Harder ones are compared whole
 * with a bitmap painted through BitmapData::draw, which serves as the reference for the stage's
 * own painting. Tests of caching also use an object that counts its drawings, because a needless
 * redraw gives the same pixels and would otherwise pass unnoticed. The fixture makes a new 64 x 48
 * stage for each test and disposes of it before the base fixture is torn down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DisplayTestSupport.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt::test {
namespace {

// Colours as getPixel32 returns them, with alpha in the top byte, then red, green and blue. BLACK
// doubles as the expected value where nothing is painted on a stage whose colour was left alone.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;

// A 4 x 2 picture: the left half red, the right half green.
Ref<BitmapData> halves() {
    // The rectangle is x, y, width, height, so columns 0 and 1 stay red and columns 2 and 3 turn
    // green. The uneven halves of a mirrored or tiled copy show at once which way round it is.
    auto bmp = make<BitmapData>(4, 2, false, RED);
    bmp->fillRect({2, 0, 2, 2}, GREEN);
    return bmp;
}

// An object that draws its own content, as a text field does.
class Swatch : public InteractiveObject {
public:
    std::optional<Rectangle> contentBounds(bool) const override { return Rectangle{0, 0, 6, 6}; }
    // The fill colour carries no alpha byte, yet it must read back from the screen as opaque BLUE.
    void renderContent(RenderContext& context) const override { context.fillRect({0, 0, 6, 6}, 0x0000FF); }
};

// A square of its own content that counts how often it is drawn.
class CountedSquare : public InteractiveObject {
public:
    static constexpr double SIDE = 20;
    std::optional<Rectangle> contentBounds(bool) const override { return Rectangle{0, 0, SIDE, SIDE}; }
    void renderContent(RenderContext& context) const override {
        ++drawn;
        context.fillRect({0, 0, SIDE, SIDE}, 0xFFFFFF);
    }
    // Mutable because renderContent is const. Tests compare this count before and after a change
    // to tell a reused picture from a new drawing.
    mutable int drawn = 0;
};

class RenderTest : public DisplayTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the stage is made and torn down after the stage is
        // gone, so the stage lives wholly within it.
        DisplayTest::SetUp();
        stage = make<Stage>(64, 48);
    }
    void TearDown() override {
        stage->dispose();
        stage = nullptr;
        DisplayTest::TearDown();
    }
    // Renders before it reads, so every call shows the changes made since the last one. Several
    // calls in a row on an unchanged stage draw it once at most, which the drawing counts below
    // rely on. Some tests call it only for the render and ignore the pixel.
    std::uint32_t pixelAt(int x, int y) {
        stage->render();
        return stage->screenshot()->getPixel32(x, y);
    }
    Ref<Stage> stage;
};

TEST_F(RenderTest, AMirroredBitmapAtAFractionalPositionShowsReversedOnWholePixels) {
    auto bitmap = make<Bitmap>(halves());
    // The position 10.4, 5.3 snaps to 10, 5, so the picture covers columns 10 to 13 and rows 5 to
    // 6, and column 14 is already background.
    bitmap->setX(10.4);
    bitmap->setY(5.3);
    stage->addChild(bitmap);
    EXPECT_EQ(pixelAt(10, 5), RED);
    EXPECT_EQ(pixelAt(13, 6), GREEN);
    EXPECT_EQ(pixelAt(14, 5), BLACK);

    bitmap->setScaleX(-1); // now it extends to the left of x
    // Mirrored about x = 10, the picture covers columns 6 to 9. Its column 0 lands on 9 and its
    // column 3 on 6, so red is now on the right.
    EXPECT_EQ(pixelAt(9, 5), RED);
    EXPECT_EQ(pixelAt(6, 5), GREEN);
    EXPECT_EQ(pixelAt(10, 5), BLACK);

    // A change of the pixels shows mirrored too, and the two halves stay where they were.
    bitmap->bitmapData()->fillRect({0, 0, 1, 2}, BLUE);
    // Only picture column 0 turned blue, and it shows at 9. Column 1 shows at 8 and must still be
    // red.
    EXPECT_EQ(pixelAt(9, 5), BLUE);
    EXPECT_EQ(pixelAt(8, 5), RED);
    EXPECT_EQ(pixelAt(6, 6), GREEN);
    EXPECT_EQ(pixelAt(5, 5), BLACK);
}

// A picture whose every pixel differs, half of them see-through when it is transparent.
Ref<BitmapData> speckled(bool transparent) {
    constexpr int WIDTH = 7, HEIGHT = 5;
    auto bmp = make<BitmapData>(WIDTH, HEIGHT, transparent, 0);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // Pixels with an odd x + y are opaque. The others run from 0x60 at x = 0 to 0xC0 at x
            // = 6, so partial alphas of several strengths are blended.
            std::uint32_t alpha = (x + y) % 2 ? 0xFF : 0x60 + 0x10 * x;
            // The factors are small enough that no channel spills into the next: the largest
            // values are 0x25 * 6 = 222, 0x31 * 4 = 196 and 0x17 * 10 = 230, all below 256.
            bmp->setPixel32(x, y, alpha << 24 | (0x25u * x) << 16 | (0x31u * y) << 8 | (0x17u * (x + y)));
        }
    return bmp;
}

TEST_F(RenderTest, AMirroredBitmapGivesThePixelsOfPaintingThroughTheMirroringMatrix) {
    auto background = make<Shape>();
    background->graphics().beginFill(0x3366AA);
    background->graphics().drawRect(0, 0, 64, 48);
    stage->addChild(background);
    // Four rounds pair a picture with and without transparency with full and reduced opacity. Each
    // must give the reference pixels on its own.
    for (bool transparent : {true, false})
        for (double alpha : {1.0, 0.6}) {
            SCOPED_TRACE(testing::Message() << "transparent " << transparent << ", alpha " << alpha);
            Ref<BitmapData> picture = speckled(transparent);
            auto bitmap = make<Bitmap>(picture);
            bitmap->setScaleX(-1);
            bitmap->setX(20);
            bitmap->setY(7);
            bitmap->setAlpha(alpha);
            stage->addChild(bitmap);
            Ref<BitmapData> expected = make<BitmapData>(64, 48, false, 0xFF3366AA);
            // The matrix sends x to 20 - x, so picture column 0 fills stage column 19 and column 6
            // fills column 13. This is the same place that scaleX = -1 and x = 20 give the bitmap
            // on the stage.
            expected->draw(*picture, Matrix{-1, 0, 0, 1, 20, 7}, ColorTransform{.alphaMultiplier = alpha});
            stage->render();
            EXPECT_TRUE(stage->screenshot()->equals(*expected));

            // Changed pixels show mirrored, not those mirrored before.
            picture->fillRect({0, 0, 2, 5}, 0x80FFFFFF);
            // The reference is wiped to the background first. Drawing a half-clear picture over
            // the earlier result would blend it twice, while the stage paints it once on a fresh
            // frame.
            expected->fillRect(expected->rect(), 0xFF3366AA);
            expected->draw(*picture, Matrix{-1, 0, 0, 1, 20, 7}, ColorTransform{.alphaMultiplier = alpha});
            stage->render();
            EXPECT_TRUE(stage->screenshot()->equals(*expected));
            // Taken off so that the next round has only the background beneath its picture.
            stage->removeChild(*bitmap);
            bitmap->dispose();
        }
}

// A picture wide enough for runs of pixels to be painted together: a see-through run, an opaque
// run, then pixels of every kind mixed, with colours no brighter than their alpha allows.
Ref<BitmapData> blotched(bool transparent) {
    constexpr int WIDTH = 37, HEIGHT = 9;
    constexpr int CLEAR_RUN = 8, OPAQUE_RUN = 16;
    auto bmp = make<BitmapData>(WIDTH, HEIGHT, transparent, 0);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // Unsigned arithmetic wraps around, which scatters the bits yet gives the same picture
            // on every run.
            std::uint32_t mixed = (x * 97u + y * 61u) * 2654435761u;
            // Columns 0 to 7 are clear, 8 to 15 opaque and 16 to 36 mixed. A mixed pixel is clear
            // when its number divides by 3, and otherwise takes the top byte as alpha. At x = 20,
            // y = 0 the number is 4234555732, which leaves 1 when divided by 3, so alpha is 252.
            std::uint32_t alpha = x < CLEAR_RUN ? 0 : x < OPAQUE_RUN ? 0xFF : mixed % 3 ? mixed >> 24 : 0;
            bmp->setPixel32(x, y, alpha << 24 | (mixed & 0xFFFFFF));
        }
    return bmp;
}

// A stage covered by a picture whose every pixel differs, for paints to land on.
Ref<BitmapData> groundOf(const Stage& stage) {
    // The shift binds tighter than the bitwise or, and leaves 24 bits of colour under a full alpha
    // byte. A paint at the wrong place or strength therefore shows against a ground that varies
    // from pixel to pixel.
    auto ground = make<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0);
    for (int y = 0; y < ground->height(); ++y)
        for (int x = 0; x < ground->width(); ++x)
            ground->setPixel32(x, y, 0xFF000000 | (x * 40503u + y * 2654435761u) >> 8);
    return ground;
}

TEST_F(RenderTest, AnUnscaledBitmapGivesThePixelsOfTheDrawingLibrarysPaint) {
    Ref<BitmapData> ground = groundOf(*stage);
    stage->addChild(make<Bitmap>(ground));
    struct Case {
        const char* name;
        bool transparent;
        double x, y, scaleX;
        std::optional<Rectangle> clip; // a scroll rectangle of the bitmap's holder, on the stage
        bool cached;
        double alpha = 1; // of the bitmap's holder
    };
    // The picture is 37 x 9. At -6 its lost columns all belong to the clear run, and at 40, 43 it
    // overruns the stage to the right and below. The opacities 0.9985 and 0.004 come to 254.6 and
    // 1.02 on a scale of 255, close to both ends, where rounding matters most.
    const Case cases[] = {
        {"inside", true, 5, 3, 1, std::nullopt, false},
        {"cut at the top left", true, -6, -2, 1, std::nullopt, false},
        {"cut at the bottom right", true, 40, 43, 1, std::nullopt, false},
        {"at a fraction, snapped", true, 9.6, 20.4, 1, std::nullopt, false},
        {"opaque", false, 7, 20, 1, std::nullopt, false},
        {"mirrored", true, 50, 30, -1, std::nullopt, false},
        {"clipped on every side", true, -3, -2, 1, Rectangle{12, 6, 19, 6}, false},
        {"in a cached subtree", true, 11, 25, 1, std::nullopt, true},
        {"half seen", true, 5, 3, 1, std::nullopt, false, 0.55},
        {"opaque, faint", false, 7, 20, 1, std::nullopt, false, 0.3},
        {"mirrored, nearly opaque", true, 50, 30, -1, std::nullopt, false, 0.9985},
        {"clipped, all but clear", true, -3, -2, 1, Rectangle{12, 6, 19, 6}, false, 0.004},
        {"in a cached subtree, faint", true, 11, 25, 1, std::nullopt, true, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since the picture is changed in place further down.
        Ref<BitmapData> picture = blotched(c.transparent);
        auto holder = make<Sprite>();
        auto bitmap = make<Bitmap>(picture);
        bitmap->setX(c.x);
        bitmap->setY(c.y);
        bitmap->setScaleX(c.scaleX);
        holder->addChild(bitmap);
        if (c.clip) {
            // The holder stands at the clip's corner and its scroll rectangle starts at 0, 0, so
            // the content is cut without being shifted.
            holder->setX(c.clip->x);
            holder->setY(c.clip->y);
            holder->setScrollRect(Rectangle{0, 0, c.clip->width, c.clip->height});
        }
        holder->setCacheAsBitmap(c.cached);
        holder->setAlpha(c.alpha);
        stage->addChild(holder);
        ColorTransform opacity;
        opacity.alphaMultiplier = c.alpha;

        // A copy, because the stage shows the ground bitmap itself and painting into that would
        // change the backdrop.
        Ref<BitmapData> expected = ground->clone();
        // The bitmap's own position is rounded before the holder's is added. For the clipped case
        // this gives -3 + 12 = 9 and -2 + 6 = 4. The picture then spans columns 9 to 45 and rows 4
        // to 12, and the clip, columns 12 to 30 and rows 6 to 11, cuts it on all four sides.
        double dx = std::round(c.x) + (c.clip ? c.clip->x : 0),
               dy = std::round(c.y) + (c.clip ? c.clip->y : 0);
        expected->draw(*picture, Matrix{c.scaleX, 0, 0, 1, dx, dy}, opacity, false, c.clip);
        stage->render();
        EXPECT_TRUE(stage->screenshot()->equals(*expected));

        // Pixels changed in place show as they are now, those of the clear run included.
        picture->fillRect({2, 2, 30, 3}, 0x80FFFFFF);
        expected = ground->clone();
        expected->draw(*picture, Matrix{c.scaleX, 0, 0, 1, dx, dy}, opacity, false, c.clip);
        stage->render();
        EXPECT_TRUE(stage->screenshot()->equals(*expected));
        stage->removeChild(*holder);
        holder->dispose();
    }
}

// The pieces of a frame whose clear is left to its pictures: each kind of paint over what is not
// cleared yet.
enum class Piece { Opaque, Blotched, Drawing, Faded, Scaled, Clipped };

Ref<DisplayObject> pieceOf(Piece kind) {
    auto opaque = [] {
        // A quarter of the 64 x 48 stage, so four of these laid side by side cover it with no gap.
        auto bmp = make<BitmapData>(32, 24, false, 0);
        for (int y = 0; y < bmp->height(); ++y)
            for (int x = 0; x < bmp->width(); ++x)
                bmp->setPixel32(x, y, 0xFF000000 | (x * 2654435761u + y * 40503u) >> 8);
        return bmp;
    };
    switch (kind) {
    case Piece::Opaque: return make<Bitmap>(opaque());
    case Piece::Blotched: return make<Bitmap>(blotched(true));
    case Piece::Drawing: {
        auto shape = make<Shape>();
        shape->graphics().beginFill(0x80FF00, 0.6);
        // The circle reaches from 1.25 to 11.75 across, so its edges fall between whole pixels,
        // and its fill lets what lies beneath show through.
        shape->graphics().drawCircle(6.5, 5.5, 5.25);
        return shape;
    }
    case Piece::Faded: {
        auto bitmap = make<Bitmap>(blotched(true));
        bitmap->setAlpha(0.5);
        return bitmap;
    }
    case Piece::Scaled: {
        auto bitmap = make<Bitmap>(blotched(true));
        bitmap->setScaleX(1.5);
        bitmap->setScaleY(2);
        return bitmap;
    }
    case Piece::Clipped: {
        auto holder = make<Sprite>();
        // The rectangle starts at 3, 2, so the part of the picture from there on is shown at the
        // holder's origin, 20 x 6 pixels of it.
        holder->setScrollRect(Rectangle{3, 2, 20, 6});
        holder->addChild(make<Bitmap>(opaque()));
        return holder;
    }
    }
    // Every enumerator returns above, so this is reached only for a value outside the enum.
    return nullptr;
}

TEST_F(RenderTest, AFrameIsClearedWhereverItsPicturesDoNotCoverIt) {
    // A colour other than black, so that pixels never cleared cannot pass for the stage's colour.
    stage->setColor(0xFF2A5C8E);
    struct Placed {
        Piece kind;
        double x, y;
    };
    struct Case {
        const char* name;
        std::vector<Placed> pieces;
    };
    const Case cases[] = {
        {"covered by opaque pictures",
         {{Piece::Opaque, 0, 0}, {Piece::Opaque, 32, 0}, {Piece::Opaque, 0, 24}, {Piece::Opaque, 32, 24}}},
        {"an opaque picture in the middle of its rows", {{Piece::Opaque, 20, 10}}},
        {"pictures with an opaque run, beside and over an opaque one",
         {{Piece::Blotched, 10, 5},
          {Piece::Opaque, 22, 8},
          {Piece::Blotched, -4, 30},
          {Piece::Blotched, 30, 12}}},
        {"a drawing between pictures",
         {{Piece::Opaque, 5, 5},
          {Piece::Drawing, 28, 12},
          {Piece::Blotched, 12, 14},
          {Piece::Opaque, 40, 20}}},
        {"faded, scaled and clipped pictures",
         {{Piece::Faded, 3, 3}, {Piece::Scaled, 20, 10}, {Piece::Clipped, 8, 30}, {Piece::Opaque, 36, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = make<Sprite>();
        for (const Placed& p : c.pieces)
            scene->addChild(pieceOf(p.kind));
        stage->addChild(scene);
        // The first frame, drawn elsewhere, leaves its pixels where the second does not draw.
        for (double shift : {7.0, 0.0}) {
            for (std::size_t i = 0; i < c.pieces.size(); ++i) {
                // Children stand in the order they were added, so index i is the same piece in
                // both lists. For the single opaque picture the first frame fills columns 27 to 58
                // and rows 17 to 40, and the second columns 20 to 51 and rows 10 to 33. Columns 52
                // to 58 and rows 34 to 40 must go back to the stage's colour.
                scene->children()[i]->setX(c.pieces[i].x + shift);
                scene->children()[i]->setY(c.pieces[i].y + shift);
            }
            stage->render();
        }
        // The reference begins with the whole area in the stage's colour, then takes the scene on
        // top, so it does not depend on any earlier frame.
        auto expected = make<BitmapData>(stage->stageWidth(), stage->stageHeight(), false, stage->color());
        expected->draw(*scene);
        EXPECT_TRUE(stage->screenshot()->equals(*expected));
        stage->removeChild(*scene);
        scene->dispose();
    }
}

TEST_F(RenderTest, ACrowdOfPicturesOverAFrameShowsAsEachPaintedInTurn) {
    // Enough pictures, over each other and over many rows, for their painting to be shared out
    // by bands of rows; drawings among them make the pictures before them be painted first.
    constexpr int WIDTH = 400, HEIGHT = 300, PIECES = 1600, DRAWING_EVERY = 500;
    auto big = make<Stage>(WIDTH, HEIGHT);
    big->setColor(0xFF2A5C8E);
    auto scene = make<Sprite>();
    const Piece kinds[] = {Piece::Opaque, Piece::Blotched, Piece::Faded};
    // A fixed seed makes the same crowd on every run, so a failure can be repeated.
    std::uint32_t random = 12345;
    auto next = [&](int below) {
        random = random * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so they are dropped before
        // the remainder is taken. The result lies from 0 to below - 1.
        return static_cast<int>((random >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int i = 0; i < PIECES; ++i) {
        // Drawings fall at i = 250, 750 and 1250, leaving long runs of pictures before, between
        // and after them.
        Ref<DisplayObject> piece =
            pieceOf(i % DRAWING_EVERY == DRAWING_EVERY / 2 ? Piece::Drawing : kinds[next(3)]);
        // x runs from -20 to 419 and y from -15 to 314, so some pieces hang over the edges of the
        // stage.
        piece->setX(next(WIDTH + 40) - 20);
        piece->setY(next(HEIGHT + 30) - 15);
        scene->addChild(piece);
    }
    big->addChild(scene);
    big->render();
    auto expected = make<BitmapData>(WIDTH, HEIGHT, false, big->color());
    expected->draw(*scene);
    EXPECT_TRUE(big->screenshot()->equals(*expected));
    // TearDown disposes only of the fixture's stage, so this one is disposed of here.
    big->dispose();
}

TEST_F(RenderTest, PicturesGivenToBitmapsAreDecodedTogetherAsTheFrameIsDrawn) {
    // Frames of animations first shown in one frame, side by side: one of them damaged, one
    // shown twice, one taken away again before the frame.
    constexpr int PICTURES = 6, CORRUPT = 1, TWICE = 2, TAKEN_AWAY = 3, SIDE = 8;
    std::vector<Ref<BitmapData>> originals;
    std::vector<Ref<Bitmap>> shown;
    for (int i = 0; i < PICTURES; ++i) {
        // Each picture gets its own colour. For the last two the product passes 24 bits, but the
        // extra bit falls in the alpha byte, which is already full.
        auto original = make<BitmapData>(SIDE, SIDE, false, 0xFF000000u | (0x3A1F07u * (i + 1)));
        std::vector<std::uint8_t> png = original->encodePng();
        originals.push_back(original);
        // Only the encoded bytes are damaged and the original stays whole. A PNG closes with a
        // 12-byte IEND chunk, so the twentieth byte from the end lies before that chunk.
        if (i == CORRUPT)
            png[png.size() - 20] ^= 0xFF;
        auto picture = BitmapData::decodePngOnFirstUse(png);
        // Both copies of the picture shown twice share one BitmapData and stand one above the
        // other, at rows 0 and 8.
        for (int copy = 0; copy < (i == TWICE ? 2 : 1); ++copy) {
            auto bitmap = make<Bitmap>(picture);
            bitmap->setX(i * SIDE);
            bitmap->setY(copy * SIDE);
            stage->addChild(bitmap);
            shown.push_back(bitmap);
        }
    }
    // The second copy of picture 2 takes a place in the list, so picture 3 is at index 4, one
    // further than its number.
    shown[TAKEN_AWAY + 1]->setBitmapData(nullptr);
    // Counted just before the render, so the difference afterwards holds the errors reported while
    // the frame was drawn.
    std::size_t errors = reportedErrorCount();
    stage->render();
    Ref<BitmapData> frame = stage->screenshot();
    for (int i = 0; i < PICTURES; ++i) {
        SCOPED_TRACE(i);
        // The damaged picture shows as black, and the one taken away leaves the stage's colour.
        // The others must match their originals.
        std::uint32_t expected = i == CORRUPT      ? BLACK
                                 : i == TAKEN_AWAY ? stage->color()
                                                   : originals[i]->getPixel32(0, 0);
        EXPECT_EQ(frame->getPixel32(i * SIDE + 3, 3), expected);
    }
    EXPECT_EQ(frame->getPixel32(TWICE * SIDE + 3, SIDE + 3), originals[TWICE]->getPixel32(0, 0));
    EXPECT_EQ(reportedErrorCount(), errors + 1) << "the damaged picture is reported once";
    expectErrors(1);
}

TEST_F(RenderTest, AClipRectangleAndAMaskCutTheDrawing) {
    auto clipped = make<Sprite>();
    clipped->graphics().beginFill(0x0000FF);
    clipped->graphics().drawRect(0, 0, 40, 40);
    // The sprite's columns and rows 10 to 19 are shown at its position, so on the stage they cover
    // 2 to 11 and the pixel at 12, 12 is outside.
    clipped->setScrollRect(Rectangle{10, 10, 10, 10});
    clipped->setX(2);
    clipped->setY(2);
    stage->addChild(clipped);
    EXPECT_EQ(pixelAt(2, 2), BLUE);
    EXPECT_EQ(pixelAt(11, 11), BLUE);
    EXPECT_EQ(pixelAt(12, 12), BLACK);

    auto masked = make<Shape>();
    masked->graphics().beginFill(0x00FF00);
    masked->graphics().drawRect(30, 0, 30, 30);
    auto mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(45, 15, 10);
    stage->addChild(masked);
    stage->addChild(mask);
    // The mask lies above the masked shape and is filled with black, yet 45, 15 must read green: a
    // mask only cuts and is not painted itself.
    masked->setMask(mask);
    EXPECT_EQ(pixelAt(45, 15), GREEN);
    EXPECT_EQ(pixelAt(31, 1), BLACK) << "outside the circle";
    EXPECT_EQ(pixelAt(58, 28), BLACK);
}

TEST_F(RenderTest, AMaskedSubtreeIsDrawnAgainOnlyWhenItOrItsPlaceUnderTheMaskChanges) {
    auto holder = make<Sprite>();
    auto square = make<CountedSquare>();
    holder->addChild(square);
    auto mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 10, 10);
    stage->addChild(holder);
    stage->addChild(mask);
    holder->setMask(mask);
    EXPECT_EQ(pixelAt(5, 5), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(15, 5), BLACK);

    // Moved together with its mask, by whole pixels or not, the cut picture is kept.
    for (double x : {20.0, 30.4}) {
        // Both are moved before the next render. A frame drawn between the two calls would see the
        // mask in another place over the subtree and draw it again. At 30.4 both snap to 30.
        holder->setX(x);
        mask->setX(x);
        int at = static_cast<int>(std::round(x));
        EXPECT_EQ(pixelAt(at + 5, 5), 0xFFFFFFFF) << x;
        EXPECT_EQ(pixelAt(at + 15, 5), BLACK) << x;
        EXPECT_EQ(pixelAt(at - 1, 5), BLACK) << x;
    }
    EXPECT_EQ(square->drawn, 1);

    // The mask moved over it alone, the mask changed, or the subtree changed: drawn again.
    mask->setX(36);
    EXPECT_EQ(pixelAt(40, 5), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(34, 5), BLACK);
    EXPECT_EQ(square->drawn, 2);
    // Three calls change the mask, but no frame is drawn between them, so the count rises by one
    // only. The new mask covers columns 36 to 39 and rows 0 to 3.
    mask->graphics().clear();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 4, 4);
    EXPECT_EQ(pixelAt(38, 2), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(38, 6), BLACK);
    EXPECT_EQ(square->drawn, 3);
    // The square now begins at row 1, so row 0 is empty although the mask still covers it.
    square->setY(1);
    EXPECT_EQ(pixelAt(38, 0), BLACK);
    EXPECT_EQ(pixelAt(38, 2), 0xFFFFFFFF);
    EXPECT_EQ(square->drawn, 4);
}

TEST_F(RenderTest, ATiledBitmapFillRepeatsThePicture) {
    auto shape = make<Shape>();
    shape->graphics().beginBitmapFill(halves(), std::nullopt, true);
    shape->graphics().drawRect(0, 0, 16, 4);
    stage->addChild(shape);
    // With a picture 4 wide, columns 1, 5, 9 and 13 all fall on its column 1, which is red, and
    // the next loop falls on its column 3. Row 3 lies in the second row of tiles, so repeating
    // downwards is tested as well.
    for (int x : {0, 4, 8, 12})
        EXPECT_EQ(pixelAt(x + 1, 3), RED) << x;
    for (int x : {2, 6, 10, 14})
        EXPECT_EQ(pixelAt(x + 1, 3), GREEN) << x;

    // Stretched through a matrix, without tiling: one picture across the whole width.
    Matrix stretch;
    // The 4 x 2 picture grows to 16 x 4, as large as the rectangle, so red ends at column 7 and
    // green starts at column 8.
    stretch.scale(4, 2);
    shape->graphics().clear();
    shape->graphics().beginBitmapFill(halves(), stretch, false);
    shape->graphics().drawRect(0, 0, 16, 4);
    EXPECT_EQ(pixelAt(7, 1), RED);
    EXPECT_EQ(pixelAt(8, 1), GREEN);
}

TEST_F(RenderTest, AnUnchangedStageIsNotDrawnAgainButAChangeOfPixelsIs) {
    auto data = make<BitmapData>(8, 8, false, RED);
    stage->addChild(make<Bitmap>(data));
    // render returns whether it drew a frame, so a second call with nothing changed must return
    // false.
    EXPECT_TRUE(stage->render());
    EXPECT_FALSE(stage->render());
    data->setPixel32(0, 0, GREEN);
    EXPECT_TRUE(stage->render());
    EXPECT_EQ(stage->screenshot()->getPixel32(0, 0), GREEN);
    auto offStage = make<Sprite>();
    offStage->setX(5);
    EXPECT_FALSE(stage->render()) << "objects off the stage do not count";
}

TEST_F(RenderTest, FiltersDrawAroundACachedSubtreeAndFollowItsChanges) {
    auto holder = make<Sprite>();
    auto dot = make<Shape>();
    dot->graphics().beginFill(0xFFFFFF);
    dot->graphics().drawRect(0, 0, 10, 10);
    holder->addChild(dot);
    holder->setX(20);
    holder->setY(20);
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 4;
    glow.strength = 4;
    holder->setFilters({glow});
    stage->addChild(holder);
    EXPECT_EQ(pixelAt(25, 25), 0xFFFFFFFF);
    // One pixel left of the dot, which starts at column 20, so the colour here can only come from
    // the glow. It must be strongly red, with no green or blue.
    std::uint32_t halo = pixelAt(19, 25);
    EXPECT_GT((halo >> 16) & 0xFF, 0x80u) << std::hex << halo;
    EXPECT_EQ(halo & 0xFFFF, 0u);

    // The filter and the drawing change before one frame, and both must show. Full green becomes a
    // grey of 0.6094 * 255 = 155.
    holder->setFilters({ColorMatrixFilter::greyscale()});
    dot->graphics().clear();
    dot->graphics().beginFill(0x00FF00);
    dot->graphics().drawRect(0, 0, 10, 10);
    std::uint32_t grey = pixelAt(25, 25);
    EXPECT_EQ((grey >> 16) & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 155, 2); // 0.6094 of full green

    dot->graphics().clear(); // a change inside the cached subtree alone redraws it
    dot->graphics().beginFill(0xFFFFFF);
    dot->graphics().drawRect(0, 0, 10, 10);
    EXPECT_EQ(pixelAt(25, 25), 0xFFFFFFFF);
    holder->setX(30); // a whole-pixel move reuses the picture
    EXPECT_EQ(pixelAt(35, 25), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(25, 25), BLACK);
}

// The filtered pictures of equal subtrees are filtered once and shared: each holder still shows
// what its own subtree and its own filters make.
TEST_F(RenderTest, EqualSubtreesUnderEqualFiltersLookAlikeAndEveryDifferenceShows) {
    // Returns the dot and not the holder, so that a test can later redraw the content under the
    // filter.
    auto holderWith = [&](double x, std::uint32_t fill, std::uint32_t glowColour) {
        auto holder = make<Sprite>();
        auto dot = make<Shape>();
        dot->graphics().beginFill(fill);
        dot->graphics().drawRect(0, 0, 10, 10);
        holder->addChild(dot);
        holder->setX(x);
        holder->setY(20);
        holder->setFilters({GlowFilter{.color = glowColour, .blurX = 4, .blurY = 4, .strength = 4}});
        stage->addChild(holder);
        return dot;
    };
    holderWith(4, 0xFFFFFF, 0xFF0000);
    holderWith(24, 0xFFFFFF, 0xFF0000);
    Ref<Shape> third = holderWith(44, 0xFFFFFF, 0x0000FF);
    // The offsets are taken from the left edge of each dot: -1 and 11 lie in the glow on either
    // side, 0 and 5 inside the dot.
    for (int dx : {-1, 0, 5, 11})
        EXPECT_EQ(pixelAt(4 + dx, 25), pixelAt(24 + dx, 25)) << dx;
    // The two masked values are equal only when the red byte is zero, so the third holder's glow
    // is blue with nothing of the other two's red.
    EXPECT_EQ(pixelAt(43, 25) & 0xFF00FF, pixelAt(43, 25) & 0x0000FF) << std::hex << pixelAt(43, 25);
    EXPECT_GT(pixelAt(43, 25) & 0xFF, 0x80u);
    EXPECT_GT((pixelAt(3, 25) >> 16) & 0xFF, 0x80u);
    // Changing one subtree must leave the shared picture of the others alone: 49 is inside the
    // third dot, and 29 inside the second, which stays white.
    third->graphics().clear();
    third->graphics().beginFill(0x00FF00);
    third->graphics().drawRect(0, 0, 10, 10);
    EXPECT_EQ(pixelAt(49, 25), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(29, 25), 0xFFFFFFFFu);
}

TEST_F(RenderTest, ACachedSubtreeMovedOrScaledAtItsFullSizeIsNotDrawnAgain) {
    auto holder = make<Sprite>();
    auto square = make<CountedSquare>();
    holder->addChild(square);
    GlowFilter glow;
    glow.color = 0xFF0000;
    holder->setFilters({glow});
    holder->setCachesAtItsFullSize(true);
    holder->setX(10);
    holder->setY(10);
    stage->addChild(holder);
    std::uint32_t atFullSize = pixelAt(15, 15);
    EXPECT_EQ(atFullSize, 0xFFFFFFFF);
    EXPECT_EQ(square->drawn, 1);

    // Any move keeps the picture; one by a fraction of a pixel lands on the nearest whole pixel.
    holder->setX(12.5);
    holder->setY(11);
    pixelAt(0, 0);
    // 20.4 snaps to 20, so the square covers columns 20 to 39 and rows 11 to 30. The corners are
    // checked inside it, and columns 19 and 40 just outside it, where only the glow may show.
    holder->setX(20.4);
    EXPECT_EQ(pixelAt(20, 11), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(39, 30), 0xFFFFFFFF);
    EXPECT_NE(pixelAt(19, 11), 0xFFFFFFFF);
    EXPECT_NE(pixelAt(40, 11), 0xFFFFFFFF);
    EXPECT_EQ(square->drawn, 1);

    // Growing from half its size, it shows scaled about its own point without being drawn again.
    holder->setX(10);
    // Renders the move back first, so that the count taken next can rise only through the scaling.
    pixelAt(0, 0);
    int drawnBefore = square->drawn;
    for (double scale : {0.5, 0.75}) {
        holder->setScaleX(scale);
        holder->setScaleY(scale);
        EXPECT_EQ(pixelAt(12, 12), 0xFFFFFFFF) << scale;
        // At 0.5 the square ends at column 19, so 18 is white and 23 is past the shrunken glow. At
        // 0.75 it ends at 24, and the points are 23 and 28.
        EXPECT_EQ(pixelAt(10 + static_cast<int>(CountedSquare::SIDE * scale) - 2, 12), 0xFFFFFFFF) << scale;
        EXPECT_EQ(pixelAt(10 + static_cast<int>(CountedSquare::SIDE * scale) + 3, 12), BLACK) << scale;
    }
    EXPECT_EQ(square->drawn, drawnBefore);

    // At its full size again it shows as it did, the picture unscaled.
    holder->setScaleX(1);
    holder->setScaleY(1);
    EXPECT_EQ(pixelAt(15, 15), atFullSize);
    // Read while the full-size caching is still on. Turning it off at scale 1 must give the same
    // glow.
    std::uint32_t halo = pixelAt(9, 15);
    holder->setCachesAtItsFullSize(false);
    EXPECT_EQ(pixelAt(9, 15), halo);
}

TEST_F(RenderTest, ADrawIntoABitmapOfAnObjectOnTheStageLeavesTheFramesPictureOfIt) {
    auto holder = make<Sprite>();
    auto square = make<CountedSquare>();
    holder->addChild(square);
    holder->setFilters({GlowFilter{.color = 0xFF0000}});
    holder->setCachesAtItsFullSize(true);
    holder->setScaleX(0.5);
    holder->setScaleY(0.5);
    stage->addChild(holder);
    pixelAt(0, 0);
    // Asserted, since the counts below all build on this one drawing.
    ASSERT_EQ(square->drawn, 1);

    // Drawn at its scale through the draw's own matrix, it needs a drawing of its own, every time.
    auto picture = make<BitmapData>(30, 30, true, 0);
    for (int time = 1; time <= 2; ++time) {
        // The matrix makes the square 10 wide from 5, so it covers 5 to 14 and the pixel at 14, 14
        // is its last corner. The holder's own scale of 0.5 is not applied on top, or the square
        // would end at 9.
        picture->draw(*holder, Matrix{0.5, 0, 0, 0.5, 5, 5});
        EXPECT_EQ(picture->getPixel32(5 + 9, 5 + 9), 0xFFFFFFFF);
        EXPECT_EQ(square->drawn, 1 + time);
    }
    // The frame's picture still serves the frame.
    EXPECT_EQ(pixelAt(5, 5), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(20, 20), BLACK);
    // One drawing for the first frame and two for the bitmap. The frame checked just above added
    // none, so the draws did not displace its picture.
    EXPECT_EQ(square->drawn, 3);
}

TEST_F(RenderTest, AnObjectWithItsOwnContentDrawsThroughTheRenderContext) {
    auto swatch = make<Swatch>();
    swatch->setX(8);
    swatch->setScaleX(2);
    stage->addChild(swatch);
    // Six units at twice the width make 12 pixels from column 8, so 19 is the last blue column.
    // The size and the hit test below must agree with that.
    EXPECT_EQ(pixelAt(19, 5), BLUE);
    EXPECT_EQ(pixelAt(20, 5), BLACK);
    EXPECT_NEAR(swatch->width(), 12, 1e-9);
    EXPECT_TRUE(swatch->hitTestPoint(19, 5, true));
}

TEST_F(RenderTest, ScaledModesDrawTheStageIntoTheWholeWindow) {
    stage->setScaleMode(StageScaleMode::ShowAll);
    // The window is twice the stage's 64 x 48 in both directions, so each stage pixel becomes a 2
    // x 2 block and the red half ends at column 3.
    stage->resize(128, 96);
    auto bitmap = make<Bitmap>(halves());
    stage->addChild(bitmap);
    EXPECT_EQ(pixelAt(0, 0), RED);
    EXPECT_EQ(pixelAt(3, 3), RED);
    EXPECT_EQ(pixelAt(4, 0), GREEN);
    EXPECT_EQ(stage->frame().width, 128);
}

TEST_F(RenderTest, DrawingADisplayObjectIntoABitmapUsesTheGivenMatrixOnly) {
    auto sprite = make<Sprite>();
    sprite->setX(1000); // its own position is left out
    sprite->addChild(make<Bitmap>(halves()));
    auto target = make<BitmapData>(8, 4, true, 0);
    Matrix m;
    m.translate(4, 1);
    // The sprite's x of 1000 would put it far outside this target. The picture appears at columns
    // 4 to 7 and rows 1 to 2, from the matrix alone.
    target->draw(*sprite, m);
    EXPECT_EQ(target->getPixel32(3, 1), 0u);
    EXPECT_EQ(target->getPixel32(4, 1), RED);
    EXPECT_EQ(target->getPixel32(7, 2), GREEN);

    ColorTransform half;
    half.alphaMultiplier = 0.5;
    auto faded = make<BitmapData>(4, 2, true, 0);
    faded->draw(*halves(), {}, half);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(static_cast<int>(faded->getPixel32(0, 0) >> 24), 128, 1);
}

} // namespace
} // namespace rt::test
