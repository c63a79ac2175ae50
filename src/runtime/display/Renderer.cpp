#include "runtime/display/Renderer.h"

#include <cmath>
#include <optional>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/detail/CairoAccess.h"
#include "runtime/display/detail/FilteredPictures.h"
#include "runtime/display/detail/PaintWorkers.h"
#include "runtime/display/detail/RenderCache.h"
#include "runtime/display/detail/StraightPaint.h"

namespace rt {
namespace {

using detail::CHANNEL_MAX;
// A cached subtree larger than this is drawn directly each frame (and without its filters)
// rather than kept as a picture.
constexpr std::int64_t MAX_CACHE_PIXELS = 4096 * 4096;
// A cached picture lies at most this far from the frame's origin (its offset is kept in an int).
constexpr double MAX_CACHE_OFFSET = 1 << 28;
// Antialiased edges reach this far beyond the exact bounds.
constexpr double EDGE_SLACK = 1;
// The tolerance when telling whether a cached picture was drawn with the same scale and turn.
constexpr double SAME_LINEAR = 1e-9;
// The tolerance when telling whether a mask lies where it lay over the subtree it cuts.
constexpr double SAME_PLACE = 1e-9;

bool usable(const Matrix& m) {
    double det = m.determinant();
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Whether a picture drawn with one matrix serves the other: a cached subtree keeps its picture
// through every move, as a moving cached subtree (a rising bubble, say) is what the cache is for.
bool sameDrawing(const Matrix& a, const Matrix& b) {
    return std::fabs(a.a - b.a) < SAME_LINEAR && std::fabs(a.b - b.b) < SAME_LINEAR &&
           std::fabs(a.c - b.c) < SAME_LINEAR && std::fabs(a.d - b.d) < SAME_LINEAR;
}

bool samePlace(const Matrix& a, const Matrix& b) {
    return std::fabs(a.a - b.a) < SAME_PLACE && std::fabs(a.b - b.b) < SAME_PLACE &&
           std::fabs(a.c - b.c) < SAME_PLACE && std::fabs(a.d - b.d) < SAME_PLACE &&
           std::fabs(a.tx - b.tx) < SAME_PLACE && std::fabs(a.ty - b.ty) < SAME_PLACE;
}

const Graphics* graphicsOf(const DisplayObject& object) {
    if (auto* shape = dynamic_cast<const Shape*>(&object))
        return &shape->graphics();
    if (auto* sprite = dynamic_cast<const Sprite*>(&object))
        return &sprite->graphics();
    return nullptr;
}

void clearTo(cairo_t* cr, std::uint32_t c) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / CHANNEL_MAX, ((c >> 8) & 0xFF) / CHANNEL_MAX,
                          (c & 0xFF) / CHANNEL_MAX, (c >> 24) / CHANNEL_MAX);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

cairo_antialias_t antialiasFor(StageQuality quality) {
    switch (quality) {
    case StageQuality::Low: return CAIRO_ANTIALIAS_FAST;
    case StageQuality::Medium:
    case StageQuality::High: return CAIRO_ANTIALIAS_DEFAULT;
    case StageQuality::Best: return CAIRO_ANTIALIAS_BEST;
    }
    return CAIRO_ANTIALIAS_DEFAULT;
}

} // namespace

// One walk of a subtree into one cairo context.
class Renderer::Pass {
public:
    /// With `heldClear`, the target's clear is held back (see detail::holdClear()) until
    /// something is drawn that is not a straight paint of a picture.
    Pass(cairo_t* cr, const DisplayObject& root, const Matrix& rootToDevice, const Renderer::Options& options,
         const Rectangle& deviceClip, cairo_surface_t* heldClear = nullptr)
        : cr_(cr), root_(root), rootToDevice_(rootToDevice), options_(options),
          context_(nativeOf(cr), rootToDevice, 1, options.quality, options.smoothAll), heldClear_(heldClear) {
        boxes_.push_back(deviceClip);
        cairo_set_antialias(cr, antialiasFor(options.quality));
    }

    void drawObject(const DisplayObject& object, const Matrix& m, double alpha) {
        if (!usable(m))
            return;
        const DisplayObject* mask = object.mask();
        if (mask && !object.drawsCached() && &object != &root_) {
            // A masked subtree is kept as a picture of itself cut by its mask, as cutting by a
            // shape is slow in the drawing library and such subtrees (icons in round frames)
            // seldom change.
            drawCached(object, m, alpha, mask);
            return;
        }
        if (mask && !beginMask(*mask))
            return;
        if (object.drawsCached())
            drawCached(object, m, alpha);
        else
            drawPlain(object, m, alpha);
        if (mask)
            endMask();
    }

    // The object cut by its mask, without a cache.
    void drawMasked(const DisplayObject& object, const DisplayObject& mask, const Matrix& m, double alpha) {
        if (!beginMask(mask))
            return;
        drawPlain(object, m, alpha);
        endMask();
    }

    // The object's clip rectangle, content and children, without its mask or cache.
    void drawPlain(const DisplayObject& object, const Matrix& m, double alpha) {
        const auto& scroll = object.scrollRect();
        if (scroll) {
            if (!pushClipRect(m, *scroll))
                return;
        }
        drawContent(object, m, alpha);
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
            const auto& children = container->children();
            for (std::size_t i = 0; i < children.size(); ++i)
                drawChild(*children[i], m, alpha);
        }
        if (scroll)
            popClip();
    }

private:
    struct MaskShape {
        const DisplayObject* object;
        Matrix toDevice;
    };
    enum class MaskMode { Clip, Group };

    const Rectangle& box() const { return boxes_.back(); }

    void drawChild(const DisplayObject& child, const Matrix& parentToDevice, double alpha) {
        if (!child.visible() || child.maskedObject())
            return;
        double a = alpha * child.alpha();
        if (a <= 0)
            return;
        drawObject(child, Matrix::product(child.localMatrix(), parentToDevice), a);
    }

    void drawContent(const DisplayObject& object, const Matrix& m, double alpha) {
        auto bounds = object.contentBounds(true);
        if (!bounds)
            return;
        Rectangle device = m.transformRect(*bounds);
        device.inflate(EDGE_SLACK, EDGE_SLACK);
        if (!device.intersects(box()))
            return;
        // A bitmap paints itself straight where it can and clears what is held where it cannot;
        // anything else draws through the drawing library.
        if (!dynamic_cast<const Bitmap*>(&object))
            clearHeldUnder(device);
        setCairoMatrix(cr_, m);
        context_.reset(m, alpha);
        object.renderContent(context_);
    }

    // Clears what of the target's held clear lies where a drawing within `device` may reach.
    void clearHeldUnder(Rectangle device) {
        if (!heldClear_)
            return;
        device.inflate(EDGE_SLACK, EDGE_SLACK);
        Rectangle under = device.intersection(box());
        if (!under.isEmpty())
            detail::clearHeld(heldClear_, under.x, under.y, under.right(), under.bottom());
    }

    bool pushClipRect(const Matrix& m, const Rectangle& rect) {
        Rectangle device = m.transformRect(rect);
        Rectangle visible = device.intersection(box());
        if (visible.isEmpty())
            return false;
        cairo_save(cr_);
        cairo_new_path(cr_);
        if (m.isAxisAligned()) {
            // Whole-pixel edges: crisp, and the fastest clip there is.
            cairo_identity_matrix(cr_);
            Rectangle r = Rectangle::fromEdges(std::round(device.x), std::round(device.y),
                                               std::round(device.right()), std::round(device.bottom()));
            cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
        } else {
            setCairoMatrix(cr_, m);
            cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
        }
        cairo_clip(cr_);
        boxes_.push_back(visible);
        return true;
    }

    void popClip() {
        cairo_restore(cr_);
        boxes_.pop_back();
    }

    void collectMaskShapes(const DisplayObject& object, const Matrix& toDevice, std::vector<MaskShape>& out) {
        if (!usable(toDevice))
            return;
        if (object.contentBounds(false))
            out.push_back({&object, toDevice});
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                collectMaskShapes(*child, Matrix::product(child->localMatrix(), toDevice), out);
    }

    void appendShapePath(const MaskShape& shape) {
        setCairoMatrix(cr_, shape.toDevice);
        if (const Graphics* g = graphicsOf(*shape.object)) {
            context_.reset(shape.toDevice, 1);
            g->appendFillPath(context_);
        } else if (auto r = shape.object->contentBounds(false)) {
            cairo_rectangle(cr_, r->x, r->y, r->width, r->height);
        }
    }

    bool beginMask(const DisplayObject& mask) {
        std::vector<MaskShape> shapes;
        collectMaskShapes(mask, Matrix::product(mask.transformTo(&root_), rootToDevice_), shapes);
        if (shapes.empty())
            return false;
        Rectangle area;
        for (const MaskShape& s : shapes)
            area = area.unionWith(s.toDevice.transformRect(*s.object->contentBounds(false)));
        area.inflate(EDGE_SLACK, EDGE_SLACK);
        Rectangle visible = area.intersection(box());
        if (visible.isEmpty())
            return false;
        clearHeldUnder(visible);
        cairo_save(cr_);
        cairo_new_path(cr_);
        if (shapes.size() == 1) {
            appendShapePath(shapes.front());
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr_);
            masks_.push_back({MaskMode::Clip, {}});
        } else {
            // Several shapes: their union is drawn as an alpha picture and used as the mask.
            cairo_identity_matrix(cr_);
            cairo_rectangle(cr_, std::floor(visible.x), std::floor(visible.y), std::ceil(visible.width) + 1,
                            std::ceil(visible.height) + 1);
            cairo_clip(cr_);
            cairo_push_group(cr_);
            masks_.push_back({MaskMode::Group, std::move(shapes)});
        }
        boxes_.push_back(visible);
        return true;
    }

    void endMask() {
        auto [mode, shapes] = std::move(masks_.back());
        masks_.pop_back();
        if (mode == MaskMode::Group) {
            cairo_pattern_t* content = cairo_pop_group(cr_);
            cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
            for (const MaskShape& s : shapes) {
                cairo_new_path(cr_);
                appendShapePath(s);
                cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_set_source_rgba(cr_, 0, 0, 0, 1);
                cairo_fill(cr_);
            }
            cairo_pattern_t* coverage = cairo_pop_group(cr_);
            cairo_identity_matrix(cr_);
            cairo_set_source(cr_, content);
            cairo_mask(cr_, coverage);
            cairo_pattern_destroy(coverage);
            cairo_pattern_destroy(content);
        }
        popClip();
    }

    // The object's picture, drawn anew when it is out of date; with `mask`, the picture is of the
    // subtree cut by the mask.
    void drawCached(const DisplayObject& object, const Matrix& m, double alpha,
                    const DisplayObject* mask = nullptr) {
        bool scaled = scaledAtFullSize(object);
        Matrix drawnWith = scaled ? withoutOwnScale(object, m) : m;
        double wholeX = std::floor(drawnWith.tx), wholeY = std::floor(drawnWith.ty);
        drawnWith.tx -= wholeX;
        drawnWith.ty -= wholeY;
        // Where the picture lies before it is scaled; the fraction of a pixel is left to the
        // scaling, which resamples the picture anyway.
        Matrix atFullSize;
        if (scaled) {
            drawnWith.tx = 0;
            drawnWith.ty = 0;
            atFullSize = Matrix::product(drawnWith, Matrix::translation(wholeX, wholeY));
        }
        std::optional<Matrix> maskPlace;
        if (mask)
            maskPlace = mask->transformTo(&object);
        auto fits = [&](const DisplayObject::RenderCache& picture) {
            return picture.valid && sameDrawing(picture.drawnWith, drawnWith) &&
                   picture.maskPlace.has_value() == !!mask &&
                   (!mask || samePlace(*picture.maskPlace, *maskPlace));
        };
        // A draw() of an object that the frame keeps a picture of, drawn another way, takes a
        // picture of its own: the frame's still serves the next frame.
        std::unique_ptr<DisplayObject::RenderCache> ownPicture;
        auto& kept = const_cast<DisplayObject&>(object).cache_;
        auto& cache = &object == &root_ && kept && kept->valid && !fits(*kept) ? ownPicture : kept;
        if (!cache)
            cache = std::make_unique<DisplayObject::RenderCache>();
        if (!fits(*cache)) {
            cache->maskPlace = maskPlace;
            if (!rebuild(object, drawnWith, *cache, mask)) {
                cache.reset();
                if (mask)
                    drawMasked(object, *mask, m, alpha);
                else
                    drawPlain(object, m, alpha);
                return;
            }
        }
        if (!cache->picture)
            return;
        // The picture holds the subtree drawn at the fraction of a pixel of its drawing; moved
        // by another fraction since, it lands on the nearest whole pixel.
        double x = std::round(wholeX + drawnWith.tx - cache->drawnWith.tx) + cache->offsetX;
        double y = std::round(wholeY + drawnWith.ty - cache->drawnWith.ty) + cache->offsetY;
        Rectangle device{x, y, static_cast<double>(cache->picture->width()),
                         static_cast<double>(cache->picture->height())};
        Matrix scaling = scaled ? Matrix::product(atFullSize.inverted(), m) : Matrix{};
        if (scaled)
            device = scaling.transformRect(device);
        if (!device.intersects(box()))
            return;
        if (scaled) {
            clearHeldUnder(device);
            setCairoMatrix(cr_, Matrix::product(Matrix::translation(x, y), scaling));
            cairo_set_source_surface(cr_, surfaceOf(*cache->picture), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
        } else {
            cairo_identity_matrix(cr_);
            if (detail::paintStraight(cr_, surfaceOf(*cache->picture), static_cast<int>(x),
                                      static_cast<int>(y), false, alpha))
                return;
            clearHeldUnder(device);
            cairo_set_source_surface(cr_, surfaceOf(*cache->picture), x, y);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        }
        cairo_paint_with_alpha(cr_, alpha);
    }

    // Whether the object's picture is kept at its full size and shown scaled down or up now.
    bool scaledAtFullSize(const DisplayObject& object) const {
        if (!object.cachesAtItsFullSize() || &object == &root_)
            return false;
        Matrix own = object.localMatrix();
        return own.isAxisAligned() && own.a != 0 && own.d != 0 && !(own.a == 1 && own.d == 1);
    }

    // The matrix the object would have to the device at a scale of 1.
    static Matrix withoutOwnScale(const DisplayObject& object, const Matrix& m) {
        Matrix own = object.localMatrix();
        return Matrix::product({1 / own.a, 0, 0, 1 / own.d, 0, 0}, m);
    }

    // Draws the subtree (cut by `mask`, when there is one) into its picture; false when it is too
    // large to keep.
    bool rebuild(const DisplayObject& object, const Matrix& drawnWith, DisplayObject::RenderCache& cache,
                 const DisplayObject* mask) {
        cache.drawnWith = drawnWith;
        cache.valid = true;
        auto bounds = object.boundsUnder(drawnWith, true);
        if (!bounds) {
            cache.picture = nullptr;
            return true;
        }
        Point reach;
        for (const BitmapFilter& f : object.filters()) {
            Point r = filterReach(f);
            reach = reach + r;
        }
        double x0 = std::floor(bounds->x - reach.x - EDGE_SLACK),
               y0 = std::floor(bounds->y - reach.y - EDGE_SLACK);
        double x1 = std::ceil(bounds->right() + reach.x + EDGE_SLACK);
        double y1 = std::ceil(bounds->bottom() + reach.y + EDGE_SLACK);
        double w = x1 - x0, h = y1 - y0;
        if (!(w > 0) || !(h > 0) || w > BitmapData::MAX_SIDE || h > BitmapData::MAX_SIDE ||
            w * h > MAX_CACHE_PIXELS)
            return false;
        if (!(std::fabs(x0) < MAX_CACHE_OFFSET) || !(std::fabs(y0) < MAX_CACHE_OFFSET))
            return false;
        int width = static_cast<int>(w), height = static_cast<int>(h);
        if (cache.picture && cache.picture->width() == width && cache.picture->height() == height)
            cache.picture->fillRect(cache.picture->rect(), 0);
        else
            cache.picture = make<BitmapData>(width, height, true, 0);
        Matrix toPicture = Matrix::product(drawnWith, Matrix::translation(-x0, -y0));
        cairo_t* cr = cairo_create(surfaceOf(*cache.picture));
        {
            Pass inner(cr, object, toPicture, options_, cache.picture->rect());
            if (mask)
                inner.drawMasked(object, *mask, toPicture, 1);
            else
                inner.drawPlain(object, toPicture, 1);
        }
        cairo_destroy(cr);
        detail::FilteredPictures::instance().apply(object.filters(), cache.picture->pixels());
        cache.picture->changed();
        cache.offsetX = static_cast<int>(x0);
        cache.offsetY = static_cast<int>(y0);
        return true;
    }

    cairo_t* cr_;
    const DisplayObject& root_;
    Matrix rootToDevice_;
    const Renderer::Options& options_;
    RenderContext context_;
    std::vector<Rectangle> boxes_;
    std::vector<std::pair<MaskMode, std::vector<MaskShape>>> masks_;
    cairo_surface_t* heldClear_;
};

namespace {

// The pixel that a clear of the surface to the 0xAARRGGBB colour leaves, as the drawing library
// stores it.
std::optional<std::uint32_t> clearPixel(cairo_surface_t* target, std::uint32_t c) {
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return std::nullopt;
    std::uint32_t pixel = 0;
    cairo_surface_t* one = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixel),
                                                               format, 1, 1, sizeof pixel);
    cairo_t* cr = cairo_create(one);
    clearTo(cr, c);
    cairo_destroy(cr);
    cairo_surface_finish(one);
    cairo_surface_destroy(one);
    return pixel;
}

} // namespace

double Renderer::waitedForPaintWorkersMs() {
    return detail::paintWorkersWaitedMs();
}

void Renderer::draw(const DisplayObject& root, BitmapData& target, const Matrix& base,
                    const Options& options) {
    cairo_surface_t* surface = surfaceOf(target);
    if (!surface)
        return;
    cairo_t* cr = cairo_create(surface);
    // A clear of the whole target waits for the pictures of the frame, which cover most of it.
    cairo_surface_t* heldClear = nullptr;
    if (options.clearColor && !options.clip)
        if (std::optional<std::uint32_t> pixel = clearPixel(surface, *options.clearColor))
            if (detail::holdClear(surface, *pixel))
                heldClear = surface;
    if (options.clearColor && !heldClear)
        clearTo(cr, *options.clearColor);
    Rectangle area = target.rect();
    if (options.clip) {
        area = area.intersection(*options.clip);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
    }
    if (!area.isEmpty() && options.alpha > 0) {
        const auto& scroll = root.scrollRect();
        Matrix m = scroll ? Matrix::product(Matrix::translation(-scroll->x, -scroll->y), base) : base;
        Pass pass(cr, root, m, options, area, heldClear);
        pass.drawObject(root, m, options.alpha);
    }
    if (heldClear)
        detail::endHeldClear(heldClear);
    cairo_destroy(cr);
    target.changed();
}

} // namespace rt
