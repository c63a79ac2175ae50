#pragma once
// A node of the display list: where it stands in its parent (position, scale, rotation), how it
// shows (alpha, visibility, mask, clip rectangle, filters, caching), and how it measures and
// hit-tests in any other object's space. Events sent to it pass through its ancestors, so a
// container hears, in capture and bubble phases, what happens to its descendants.
//
// "Global" coordinates are those of the space the topmost ancestor stands in: the stage's, when
// the object is on the stage.
//
// Subclasses with content of their own (shapes, bitmaps, text) override the three content hooks:
// renderContent() draws it, contentBounds() measures it and hitTestContent() tests a point on it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class RenderContext;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    DisplayObjectContainer* parent() const { return parent_.get(); }
    /// The stage this object is on, or none.
    Stage* stage() const { return stage_; }
    /// The topmost ancestor (the object itself when it has no parent).
    DisplayObject* root() const;

    double x() const { return x_; }
    void setX(double x);
    double y() const { return y_; }
    void setY(double y);
    /// Negative values mirror.
    double scaleX() const { return scaleX_; }
    void setScaleX(double scale);
    double scaleY() const { return scaleY_; }
    void setScaleY(double scale);
    /// Degrees clockwise, kept in -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// 0..1, multiplied down the tree.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// The measured width and height of the bounds in the parent's space (strokes included).
    /// Writing them sets the scale that gives that size; an object with nothing to measure
    /// keeps its scale. Kinds that are sized rather than scaled (a text field's box) override them.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    /// The position, scale and rotation as one matrix (into the parent's space). Writing it
    /// takes position, scale and rotation from it; a skew is not kept.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    /// From this object's space to the global one, every ancestor included.
    Matrix concatenatedMatrix() const;
    /// From this object's space to the target's (global when the target is none).
    Matrix transformTo(const DisplayObject* target) const;

    /// Another display object whose drawn shape clips this one's drawing and hits. An object
    /// masks at most one other; setting it here takes it from any object it masked before.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(Ref<DisplayObject> mask);
    /// The object that this one masks, if any.
    DisplayObject* maskedObject() const { return maskOwner_.get(); }

    /// Shows only this rectangle of the object's own space, with its top-left corner at the
    /// object's origin; drawing and hits outside it are cut.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> rect);

    /// Filters run in order over the drawn subtree, which is then kept as a picture until it
    /// changes.
    const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> filters);
    /// Keeps the drawn subtree as a picture until it changes (filters do so anyway).
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache);
    /// Whether the kept picture is drawn as at a scale of 1 and then scaled to the object's own
    /// scale, so that a change of that scale alone draws nothing again: cheap for a subtree that
    /// grows or shrinks, at the cost of a softer picture while it is scaled. Only for an object
    /// neither rotated nor skewed; it has no effect otherwise.
    bool cachesAtItsFullSize() const { return cachesAtItsFullSize_; }
    void setCachesAtItsFullSize(bool full);

    /// The bounds in the target's space (global when none), with strokes.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// The same without strokes.
    Rectangle getRect(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    /// Whether the global point falls on the bounds, or with shapeFlag on the drawn shape.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    /// Whether the global bounds of the two objects meet.
    bool hitTestObject(const DisplayObject& other) const;

    /// The pointer's position in this object's space (the stage's last known primary pointer).
    double mouseX() const;
    double mouseY() const;

    /// Leaves the parent, drops the mask and the listeners.
    void dispose() override;

    /// Marks the drawing changed: the stage redraws and caches above are refreshed. Setters call
    /// it; subclasses call it when their own content changes.
    void invalidate();

    // Content hooks -------------------------------------------------------------------------
    /// Draws the object's own content in its own space (children are drawn by the renderer).
    virtual void renderContent(RenderContext& context) const;
    /// The bounds of the object's own content in its own space, or none when it has none.
    virtual std::optional<Rectangle> contentBounds(bool withStrokes) const;
    /// Whether a point of the object's own space is on its own content: on its bounds, or with
    /// shapeFlag on the drawn shape.
    virtual bool hitTestContent(const Point& local, bool shapeFlag) const;

    // For the display list itself ---------------------------------------------------------------
    /// Bounds of the subtree under a matrix from this object's space to the target's.
    std::optional<Rectangle> boundsUnder(const Matrix& toTarget, bool withStrokes) const;
    /// From this object's space into its parent's: the scroll offset, then matrix().
    Matrix localMatrix() const;
    /// Whether a point of this object's own space is on the subtree's drawing, clip rectangles
    /// of the subtree respected.
    bool hitTestLocal(const Point& local, bool shapeFlag) const;
    /// Whether the subtree is kept as a picture when drawn.
    bool drawsCached() const { return cacheAsBitmap_ || !filters_.empty(); }

    /// Sends ENTER_FRAME to every display object listening for it, in the order they began to.
    static void broadcastEnterFrame();

protected:
    EventDispatcher* propagationParent() const override;
    void listenersChanged(std::string_view type) override;

private:
    friend class DisplayObjectContainer;
    friend class Renderer;
    friend class Stage;
    struct RenderCache;

    void setStageOfSubtree(Stage* stage);
    void updateMatrix() const;
    /// Marks a change of the object's place, scale or turn: the caches above are refreshed.
    void moved();
    void setScaleForSize(double size, bool horizontal);

    std::string name_;
    Weak<DisplayObjectContainer> parent_;
    Stage* stage_ = nullptr;
    // What the object was last told of the stage (added or removed); notices follow changes.
    bool toldOnStage_ = false;
    // Set while the object's removal notices run, so that a removal from inside them is not
    // announced twice.
    bool leaving_ = false;

    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    mutable bool matrixValid_ = true;
    mutable Matrix matrix_;

    Ref<DisplayObject> mask_;
    Weak<DisplayObject> maskOwner_;
    std::optional<Rectangle> scrollRect_;
    std::vector<BitmapFilter> filters_;
    bool cacheAsBitmap_ = false;
    bool cachesAtItsFullSize_ = false;
    std::unique_ptr<RenderCache> cache_;
    bool inFrameList_ = false;
};

} // namespace rt
