/*
 * Cuts a shared bitmap into nine pieces by a grid and lays them out at the descriptor's width and
 * height: corners keep their size, while edges and centre are stretched or tiled. Changes go
 * through render(), which makes sure a source bitmap is held, resets the display scale and calls
 * draw(). The pieces are copies of the source pixels, so the drawing outlives the return of the
 * shared bitmap when the element leaves the stage. A setter that renders off the stage takes the
 * source too, and it stays held until the next removal or dispose().
 */
#include "orvane/framework/kui/KUIScale9Sprite.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUIManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

namespace orvane {
namespace {

/// The grid of a descriptor that stores none.
constexpr double DEFAULT_GRID_EDGE = 10;
constexpr double DEFAULT_GRID_SIDE = 20;

} // namespace

KUIScale9Sprite::KUIScale9Sprite(rt::Ref<KUIScale9SpriteChildVO> descriptor) : vo_(std::move(descriptor)) {}

KUIScale9Sprite::~KUIScale9Sprite() = default;

void KUIScale9Sprite::created() {
    rt::Sprite::created();
    // The default is written into the descriptor itself, so draw() can rely on a grid being there.
    if (!vo_->scale9Grid)
        vo_->scale9Grid =
            rt::make<RectangleVO>(DEFAULT_GRID_EDGE, DEFAULT_GRID_EDGE, DEFAULT_GRID_SIDE, DEFAULT_GRID_SIDE);
    setName(vo_->name);
    setX(vo_->x);
    setY(vo_->y);
    for (auto& corner : corners_) {
        corner = rt::make<rt::Bitmap>();
        addChild(corner);
    }
    for (auto& fill : fills_) {
        fill = rt::make<rt::Shape>();
        addChild(fill);
    }
    setMouseChildren(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIScale9Sprite::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUIScale9Sprite::onRemovedFromStage));
}

void KUIScale9Sprite::setScale9Grid(const RectangleVO& grid) {
    vo_->scale9Grid = rt::make<RectangleVO>(grid.x, grid.y, grid.width, grid.height);
    render();
}

void KUIScale9Sprite::setRepeat(bool repeat) {
    vo_->repeat = repeat;
    render();
}

void KUIScale9Sprite::setLayoutScaleX(double scale) {
    vo_->scaleX = scale;
    render();
}

void KUIScale9Sprite::setLayoutScaleY(double scale) {
    vo_->scaleY = scale;
    render();
}

// Until the first draw there is no picture to measure, so the descriptor's size stands in when
// both sides are positive.
std::optional<rt::Rectangle> KUIScale9Sprite::contentBounds(bool withStrokes) const {
    if (drawn_ || !vo_ || vo_->width <= 0 || vo_->height <= 0)
        return rt::Sprite::contentBounds(withStrokes);
    return rt::Rectangle{0, 0, static_cast<double>(vo_->width), static_cast<double>(vo_->height)};
}

// With a source 40 wide, a width of 100 is recorded, 2.5 is stored as the layout scale, and
// render() puts the display scale back to 1 and draws at 100. With no source held, only the
// recorded width and, after a first draw, the display scale change.
void KUIScale9Sprite::setWidth(double width) {
    if (drawn_)
        rt::Sprite::setWidth(width);
    vo_->width = rt::toInt(width);
    if (source_ && source_->width() > 0)
        setLayoutScaleX(width / source_->width());
}

void KUIScale9Sprite::setHeight(double height) {
    if (drawn_)
        rt::Sprite::setHeight(height);
    vo_->height = rt::toInt(height);
    if (source_ && source_->height() > 0)
        setLayoutScaleY(height / source_->height());
}

void KUIScale9Sprite::setImageId(std::string imageId) {
    vo_->imageId = std::move(imageId);
    // A reload is forced because source_ may still hold the picture of the old name.
    render(true);
}

void KUIScale9Sprite::render(bool reload) {
    if (reload || !source_)
        takeSource();
    if (!source_)
        throw Error("没有找到对应的位图资源:" + vo_->imageId);
    // The full size is drawn in, so a display scale left by setWidth() or setHeight() would apply
    // on top of it.
    setScaleX(1);
    setScaleY(1);
    draw();
}

// The new picture is taken before the old one goes back, so that a redraw under the same name
// never frees the shared bitmap in between.
void KUIScale9Sprite::takeSource() {
    rt::Ref<rt::BitmapData> previous = source_;
    source_ = KUIManager::Instance().getBitmapData(vo_->imageId, this);
    if (previous)
        KUIManager::Instance().recycleBitmapData(previous, this);
}

void KUIScale9Sprite::giveSourceBack() {
    // Emptying source_ first makes a second call find nothing, so the reference goes back once.
    rt::Ref<rt::BitmapData> held = std::exchange(source_, nullptr);
    if (held && KUIManager::exists())
        KUIManager::Instance().recycleBitmapData(held, this);
}

void KUIScale9Sprite::onAddedToStage(rt::Event& event) {
    if (event.target() == this) {
        takeSource();
        render();
    }
}

void KUIScale9Sprite::onRemovedFromStage(rt::Event& event) {
    if (event.target() == this)
        giveSourceBack();
}

void KUIScale9Sprite::draw() {
    drawn_ = true;
    const RectangleVO& g = *vo_->scale9Grid;
    const double sw = source_->width();
    const double sh = source_->height();
    const double right = g.right();
    const double bottom = g.bottom();
    const double r = sw - right;
    const double b = sh - bottom;
    const double w = vo_->width;
    const double h = vo_->height;
    // A source 40 wide with the default grid has right 30 and r 10, so at width 100 the middle
    // gets 100 - 10 - 10 = 80. At width 15 it would be -5: the middle is skipped, and the right
    // corners, placed at x 5, overlap the left ones.
    const double mw = w - r - g.x;
    const double mh = h - b - g.y;

    drawCorner(LeftTop, {0, 0, g.x, g.y}, g.x > 0 && g.y > 0, 0, 0);
    drawCorner(RightTop, {right, 0, r, g.y}, r > 0 && g.y > 0, w - r, corners_[RightTop]->y());
    drawCorner(LeftBottom, {0, bottom, g.x, b}, g.x > 0 && b > 0, corners_[LeftBottom]->x(), h - b);
    drawCorner(RightBottom, {right, bottom, r, b}, r > 0 && b > 0, w - r, h - b);
    drawFill(Left, {0, g.y, g.x, g.height}, g.x, mh, g.x > 0 && mh > 0, 0, g.y);
    drawFill(Right, {right, g.y, r, g.height}, r, mh, r > 0 && mh > 0, w - r, g.y);
    drawFill(Top, {g.x, 0, g.width, g.y}, mw, g.y, mw > 0 && g.y > 0, g.x, 0);
    drawFill(Bottom, {g.x, bottom, g.width, b}, mw, b, mw > 0 && b > 0, g.x, h - b);
    drawFill(Centre, {g.x, g.y, g.width, g.height}, mw, mh, mw > 0 && mh > 0, g.x, g.y);
}

rt::Ref<rt::BitmapData> KUIScale9Sprite::pieceOf(const rt::Rectangle& from) const {
    const int width = rt::toInt(from.width);
    const int height = rt::toInt(from.height);
    if (width <= 0 || height <= 0)
        return nullptr;
    auto piece = rt::make<rt::BitmapData>(width, height, true, 0);
    piece->copyPixels(*source_, from, {0, 0});
    return piece;
}

void KUIScale9Sprite::drawCorner(Corner which, const rt::Rectangle& from, bool drawn, double x, double y) {
    rt::Bitmap& corner = *corners_[which];
    // Cleared first, so that a corner the new grid leaves out loses its old picture.
    corner.setBitmapData(nullptr);
    if (!drawn)
        return;
    corner.setBitmapData(pieceOf(from));
    corner.setX(x);
    corner.setY(y);
}

void KUIScale9Sprite::drawFill(Fill which, const rt::Rectangle& from, double width, double height, bool drawn,
                               double x, double y) {
    rt::Shape& fill = *fills_[which];
    fill.graphics().clear();
    if (!drawn)
        return;
    rt::Ref<rt::BitmapData> piece = pieceOf(from);
    // A source side below one pixel can pass the caller's test for drawing and still convert to 0,
    // which yields no piece.
    if (!piece)
        return;
    // A stretch from an earlier draw has to be undone: a leftover scale of 4 would turn a tiled
    // fill 80 wide into 320.
    fill.setScaleX(1);
    fill.setScaleY(1);
    if (vo_->repeat) {
        fill.graphics().beginBitmapFill(piece, std::nullopt, true);
        fill.graphics().drawRect(0, 0, width, height);
    } else {
        fill.graphics().beginBitmapFill(piece, std::nullopt, false);
        fill.graphics().drawRect(0, 0, piece->width(), piece->height());
    }
    fill.graphics().endFill();
    // An untiled piece was drawn at its own size and is stretched now: 20 wide set to 80 gives a
    // scale of 4.
    if (!vo_->repeat) {
        fill.setWidth(width);
        fill.setHeight(height);
    }
    fill.setX(x);
    fill.setY(y);
}

void KUIScale9Sprite::dispose() {
    if (disposed())
        return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIScale9Sprite::onAddedToStage));
    removeEventListener(rt::Event::REMOVED_FROM_STAGE,
                        rt::listener(this, &KUIScale9Sprite::onRemovedFromStage));
    giveSourceBack();
    removeChildren();
    corners_ = {};
    fills_ = {};
    rt::Sprite::dispose();
    vo_ = nullptr;
}

} // namespace orvane
