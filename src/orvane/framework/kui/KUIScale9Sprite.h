#pragma once
// A frame or panel of any size drawn from one source bitmap cut along a grid into nine parts:
// four corners at their own size, four edges and a centre stretched (or tiled) to fill the laid
// out width and height. It draws the parts itself, so its own scale stays 1. The source is a
// shared bitmap of the layout manager, held while the element is on the stage; the parts show
// private copies of its pixels.

#include <array>
#include <optional>
#include <string>

#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class Shape;
} // namespace rt

namespace orvane {

class KUIScale9Sprite : public rt::Sprite, public IKUIDisplayObject {
public:
    /// The nine parts, in stacking order from the bottom.
    enum Corner { LeftTop, RightTop, LeftBottom, RightBottom, CORNERS };
    enum Fill { Centre, Left, Right, Top, Bottom, FILLS };

    explicit KUIScale9Sprite(rt::Ref<KUIScale9SpriteChildVO> descriptor);
    ~KUIScale9Sprite() override;

    const rt::Ref<KUIScale9SpriteChildVO>& descriptor() const { return vo_; }

    /// In source pixels; writing redraws.
    const RectangleVO& scale9Grid() const { return *vo_->scale9Grid; }
    void setScale9Grid(const RectangleVO& grid);
    /// Tile rather than stretch the edges and the centre; writing redraws.
    bool repeat() const { return vo_->repeat; }
    void setRepeat(bool repeat);
    /// Kept in the descriptor and reported; the drawing does not use them. Writing redraws.
    double layoutScaleX() const { return vo_->scaleX; }
    void setLayoutScaleX(double scale);
    double layoutScaleY() const { return vo_->scaleY; }
    void setLayoutScaleY(double scale);
    /// The laid-out size: redrawn at it while the source is held, stretched until then. Before
    /// its first drawing the element measures as its laid-out size, so that a layout built off
    /// the stage can already place it.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The library name of the source bitmap; writing takes the new one and redraws.
    const std::string& imageId() const { return vo_->imageId; }
    void setImageId(std::string imageId);

    /// Takes the source when asked or when none is held, then redraws. Throws Error when the
    /// layout manager has no picture under imageId.
    void render(bool reload = false);

    const rt::Ref<rt::Bitmap>& corner(Corner which) const { return corners_[which]; }
    const rt::Ref<rt::Shape>& fill(Fill which) const { return fills_[which]; }
    const rt::Ref<rt::BitmapData>& source() const { return source_; }

    void dispose() override;

protected:
    void created() override;
    std::optional<rt::Rectangle> contentBounds(bool withStrokes) const override;

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void takeSource();
    void giveSourceBack();
    void draw();
    void drawCorner(Corner which, const rt::Rectangle& from, bool drawn, double x, double y);
    void drawFill(Fill which, const rt::Rectangle& from, double width, double height, bool drawn, double x,
                  double y);
    rt::Ref<rt::BitmapData> pieceOf(const rt::Rectangle& from) const;

    rt::Ref<KUIScale9SpriteChildVO> vo_;
    std::array<rt::Ref<rt::Bitmap>, CORNERS> corners_;
    std::array<rt::Ref<rt::Shape>, FILLS> fills_;
    rt::Ref<rt::BitmapData> source_;
    bool drawn_ = false;
};

} // namespace orvane
