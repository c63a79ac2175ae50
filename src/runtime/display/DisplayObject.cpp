/*
 * Keeps a display object's placement, bounds, hit tests, mask and cached picture in step. Setters
 * store position, scale and rotation and mark the matrix stale; matrix() rebuilds it on demand,
 * and concatenatedMatrix() chains it up through the parents to reach global space. A change of
 * place ends in moved(), which spares the object's own cached picture, while a change of look ends
 * in invalidate(), which does not; both mark the ancestors' caches stale and tell the stage.
 * ENTER_FRAME goes out through one shared list of weak references.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/detail/Angles.h"
#include "runtime/display/detail/RenderCache.h"

namespace rt {
namespace {

using detail::DEGREES_PER_HALF_TURN;
constexpr double DEGREES_PER_TURN = 360;

// Display objects that listen for ENTER_FRAME, in the order they began to.
std::vector<Weak<DisplayObject>>& frameListeners() {
    static std::vector<Weak<DisplayObject>> list;
    return list;
}

// Brings an angle into the range above -180 up to 180: 270 becomes -90, and -180 becomes 180.
// std::fmod keeps the sign of its input, hence the two branches.
double normalizedDegrees(double degrees) {
    double d = std::fmod(degrees, DEGREES_PER_TURN);
    if (d > DEGREES_PER_HALF_TURN)
        d -= DEGREES_PER_TURN;
    else if (d <= -DEGREES_PER_HALF_TURN)
        d += DEGREES_PER_TURN;
    return d;
}

std::optional<Rectangle> unite(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return Rectangle::fromEdges(std::min(a->x, b->x), std::min(a->y, b->y), std::max(a->right(), b->right()),
                                std::max(a->bottom(), b->bottom()));
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

DisplayObject* DisplayObject::root() const {
    const DisplayObject* top = this;
    while (DisplayObject* p = top->parent())
        top = p;
    return const_cast<DisplayObject*>(top);
}

void DisplayObject::setX(double x) {
    // A not-a-number or infinite value would spread through the matrices of the whole subtree, so
    // it is dropped; an unchanged value returns before any cache is touched.
    if (!std::isfinite(x) || x == x_)
        return;
    x_ = x;
    matrixValid_ = false;
    moved();
}

void DisplayObject::setY(double y) {
    if (!std::isfinite(y) || y == y_)
        return;
    y_ = y;
    matrixValid_ = false;
    moved();
}

void DisplayObject::setScaleX(double scale) {
    if (!std::isfinite(scale) || scale == scaleX_)
        return;
    scaleX_ = scale;
    matrixValid_ = false;
    moved();
}

void DisplayObject::setScaleY(double scale) {
    if (!std::isfinite(scale) || scale == scaleY_)
        return;
    scaleY_ = scale;
    matrixValid_ = false;
    moved();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees))
        return;
    double d = normalizedDegrees(degrees);
    // Compared after normalizing, so going from 10 to 370 degrees changes nothing.
    if (d == rotation_)
        return;
    rotation_ = d;
    matrixValid_ = false;
    moved();
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isnan(alpha))
        return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    invalidate();
}

void DisplayObject::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    invalidate();
}

double DisplayObject::width() const {
    auto r = boundsUnder(localMatrix(), true);
    return r ? r->width : 0;
}

double DisplayObject::height() const {
    auto r = boundsUnder(localMatrix(), true);
    return r ? r->height : 0;
}

void DisplayObject::setWidth(double width) {
    setScaleForSize(width, true);
}

void DisplayObject::setHeight(double height) {
    setScaleForSize(height, false);
}

void DisplayObject::setScaleForSize(double size, bool horizontal) {
    if (!std::isfinite(size) || size < 0)
        return;
    auto local = boundsUnder(Matrix{}, true);
    if (!local)
        return;
    double own = horizontal ? local->width : local->height;
    double other = horizontal ? local->height : local->width;
    if (own <= 0)
        return;
    // The measured size in the parent is |own scale| * own * |cos| + |other scale| * other * |sin|.
    double radians = rotation_ * std::numbers::pi / DEGREES_PER_HALF_TURN;
    double cs = std::fabs(std::cos(radians));
    double sn = std::fabs(std::sin(radians));
    constexpr double NEARLY_ZERO = 1e-9;
    // Near a quarter turn this axis no longer adds to the measured size, and the division below
    // would blow up.
    if (cs < NEARLY_ZERO)
        return;
    double otherScale = std::fabs(horizontal ? scaleY_ : scaleX_);
    // A 100 x 50 object at scale 1, turned 60 degrees and set to width 200, gets scaleX (200 - 50
    // * 0.866) / (100 * 0.5), about 3.13. The result stops at 0 when the other side alone already
    // exceeds the size; a mirrored object stays mirrored.
    double magnitude = std::max(0.0, (size - otherScale * other * sn) / (own * cs));
    if (horizontal)
        setScaleX(scaleX_ < 0 ? -magnitude : magnitude);
    else
        setScaleY(scaleY_ < 0 ? -magnitude : magnitude);
}

void DisplayObject::updateMatrix() const {
    if (rotation_ == 0) {
        matrix_ = {scaleX_, 0, 0, scaleY_, x_, y_};
    } else {
        double radians = rotation_ * std::numbers::pi / DEGREES_PER_HALF_TURN;
        double cs = std::cos(radians);
        double sn = std::sin(radians);
        matrix_ = {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
    }
    matrixValid_ = true;
}

Matrix DisplayObject::matrix() const {
    if (!matrixValid_)
        updateMatrix();
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    // Lengths and an angle cannot express a mirror, so it goes into the sign of scaleY: a = -1, d
    // = 1 becomes scaleX 1, scaleY -1 and 180 degrees, which multiplies back to the same matrix.
    if (m.determinant() < 0)
        scaleY_ = -scaleY_;
    rotation_ =
        scaleX_ == 0 ? 0 : normalizedDegrees(std::atan2(m.b, m.a) * DEGREES_PER_HALF_TURN / std::numbers::pi);
    matrixValid_ = false;
    moved();
}

Matrix DisplayObject::localMatrix() const {
    if (!scrollRect_)
        return matrix();
    // The scroll offset is applied first, so the rectangle's top left corner lands on the object's
    // origin in the parent.
    return Matrix::product(Matrix::translation(-scrollRect_->x, -scrollRect_->y), matrix());
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent(); p; p = p->parent())
        m = Matrix::product(m, p->localMatrix());
    return m;
}

// Goes through global space: up from this object, then down by the inverse of the target's matrix.
// A null target leaves the result global, and this object as target gives the exact identity.
Matrix DisplayObject::transformTo(const DisplayObject* target) const {
    Matrix m = concatenatedMatrix();
    if (target && target != this)
        m = Matrix::product(m, target->concatenatedMatrix().inverted());
    else if (target == this)
        m = Matrix{};
    return m;
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask.get() == this || mask == mask_)
        return;
    // A mask serves one owner at a time. The owner holds it by Ref and it points back by Weak, so
    // the pair does not keep itself alive.
    if (mask_)
        mask_->maskOwner_ = nullptr;
    if (mask) {
        // The previous owner lets go before the back link is set, because its setMask(nullptr)
        // clears maskOwner_ and would wipe the new one.
        if (DisplayObject* previous = mask->maskOwner_.get())
            previous->setMask(nullptr);
        mask->maskOwner_ = Weak<DisplayObject>(this);
    }
    mask_ = std::move(mask);
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
    if (rect == scrollRect_)
        return;
    scrollRect_ = rect;
    invalidate();
}

void DisplayObject::setFilters(std::vector<BitmapFilter> filters) {
    filters_ = std::move(filters);
    if (!drawsCached())
        cache_.reset();
    invalidate();
}

void DisplayObject::setCachesAtItsFullSize(bool full) {
    if (full == cachesAtItsFullSize_)
        return;
    cachesAtItsFullSize_ = full;
    if (cache_)
        cache_->valid = false;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache == cacheAsBitmap_)
        return;
    cacheAsBitmap_ = cache;
    if (!drawsCached())
        cache_.reset();
    invalidate();
}

// toTarget maps this object's own coordinates to the wanted space. A scroll rectangle stands in
// for all content, children included; otherwise each object's content is transformed by itself
// before uniting, rather than boxing a box again. Empty when the subtree has nothing to measure.
std::optional<Rectangle> DisplayObject::boundsUnder(const Matrix& toTarget, bool withStrokes) const {
    if (scrollRect_)
        return toTarget.transformRect(*scrollRect_);
    std::optional<Rectangle> result;
    if (auto own = contentBounds(withStrokes))
        result = toTarget.transformRect(*own);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(this))
        for (const auto& child : container->children())
            result = unite(result,
                           child->boundsUnder(Matrix::product(child->localMatrix(), toTarget), withStrokes));
    return result;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = transformTo(targetSpace);
    if (auto r = boundsUnder(m, true))
        return *r;
    // An object without content still has a place, so it yields a zero-size rectangle at its
    // origin.
    Point origin = m.transformPoint({});
    return {origin.x, origin.y, 0, 0};
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
    Matrix m = transformTo(targetSpace);
    if (auto r = boundsUnder(m, false))
        return *r;
    Point origin = m.transformPoint({});
    return {origin.x, origin.y, 0, 0};
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

bool DisplayObject::hitTestLocal(const Point& local, bool shapeFlag) const {
    if (scrollRect_ && !scrollRect_->containsPoint(local))
        return false;
    if (hitTestContent(local, shapeFlag))
        return true;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(this)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Point p = (*it)->localMatrix().inverted().transformPoint(local);
            if ((*it)->hitTestLocal(p, shapeFlag))
                return true;
        }
    }
    return false;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) {
        // Without shapeFlag the test is against the upright box in global space, edges included,
        // so a rotated object can be hit outside its outline.
        auto r = boundsUnder(concatenatedMatrix(), true);
        return r && x >= r->x && x <= r->right() && y >= r->y && y <= r->bottom();
    }
    return hitTestLocal(globalToLocal({x, y}), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    auto a = boundsUnder(concatenatedMatrix(), true);
    auto b = other.boundsUnder(other.concatenatedMatrix(), true);
    if (!a || !b)
        return false;
    // Boxes that only share an edge count as a hit.
    return a->x <= b->right() && b->x <= a->right() && a->y <= b->bottom() && b->y <= a->bottom();
}

double DisplayObject::mouseX() const {
    return stage_ ? globalToLocal(stage_->pointerPosition()).x : 0;
}

double DisplayObject::mouseY() const {
    return stage_ ? globalToLocal(stage_->pointerPosition()).y : 0;
}

void DisplayObject::renderContent(RenderContext&) const {}

std::optional<Rectangle> DisplayObject::contentBounds(bool) const {
    return std::nullopt;
}

bool DisplayObject::hitTestContent(const Point& local, bool) const {
    // With the default contentBounds() this finds nothing; a subclass that reports bounds is hit
    // anywhere within them unless it overrides this.
    auto r = contentBounds(true);
    return r && r->containsPoint(local);
}

void DisplayObject::invalidate() {
    // An ancestor's cached picture may contain this object, so each one is marked stale up to the
    // top.
    for (DisplayObject* o = this; o; o = o->parent())
        if (o->cache_)
            o->cache_->valid = false;
    // A mask shapes its owner's picture, and the owner may sit in another branch that the walk
    // above does not pass.
    if (DisplayObject* owner = maskOwner_.get())
        for (DisplayObject* o = owner; o; o = o->parent())
            if (o->cache_)
                o->cache_->valid = false;
    if (stage_)
        stage_->markChanged();
}

void DisplayObject::moved() {
    // The object's own picture is kept: it was drawn for a matrix, and is used again for any
    // move of it. So is the picture of the subtree it masks, which tells by itself whether the
    // mask still lies where it lay over it.
    bool ownValid = cache_ && cache_->valid;
    DisplayObject* owner = maskOwner_.get();
    bool ownerValid = owner && owner->cache_ && owner->cache_->valid;
    // This clears the flags read above, so they are saved first and put back afterwards; other
    // ancestors stay stale, as the object has shifted within their pictures.
    invalidate();
    if (cache_)
        cache_->valid = ownValid;
    if (ownerValid)
        owner->cache_->valid = true;
}

void DisplayObject::setStageOfSubtree(Stage* stage) {
    stage_ = stage;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(this))
        for (const auto& child : container->children())
            child->setStageOfSubtree(stage);
}

EventDispatcher* DisplayObject::propagationParent() const {
    return parent();
}

void DisplayObject::listenersChanged(std::string_view type) {
    if (type != Event::ENTER_FRAME)
        return;
    bool listening = hasEventListener(Event::ENTER_FRAME);
    auto& list = frameListeners();
    // inFrameList_ keeps an object with several listeners from being listed twice. Removal also
    // sweeps out entries whose objects are gone.
    if (listening && !inFrameList_) {
        list.emplace_back(this);
        inFrameList_ = true;
    } else if (!listening && inFrameList_) {
        std::erase_if(list, [this](const Weak<DisplayObject>& w) { return w.get() == this || !w; });
        inFrameList_ = false;
    }
}

void DisplayObject::broadcastEnterFrame() {
    // Listeners that start or stop during the broadcast take effect from the next frame.
    std::vector<Weak<DisplayObject>> snapshot = frameListeners();
    // Looping over the copy stays valid while listeners add to or erase from the shared list. An
    // object released, disposed or no longer listening before its turn is skipped, and the Ref
    // keeps it alive through its own dispatch.
    for (const auto& weak : snapshot) {
        Ref<DisplayObject> object = weak.lock();
        if (!object || object->disposed() || !object->hasEventListener(Event::ENTER_FRAME))
            continue;
        guarded("enterFrame", [&] { object->dispatchEvent(make<Event>(Event::ENTER_FRAME)); });
    }
    std::erase_if(frameListeners(), [](const Weak<DisplayObject>& w) { return !w; });
}

void DisplayObject::dispose() {
    if (DisplayObjectContainer* p = parent())
        p->removeChild(*this);
    // The mask link is undone from both ends: first this object's own mask, then the owner it
    // masks, which would otherwise go on holding it by Ref.
    setMask(nullptr);
    if (DisplayObject* owner = maskOwner_.get())
        owner->setMask(nullptr);
    cache_.reset();
    EventDispatcher::dispose();
}

} // namespace rt
