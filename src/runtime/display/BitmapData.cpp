/*
 * Holds a picture as 32-bit pixels, premultiplied when it is transparent, and shares that memory
 * with a cairo surface made on demand. PNG pictures may stay encoded until first use; a waiting
 * list then has the next few decoded ahead, and pictures given to display objects can be decoded
 * together. A method such as fillRect calls pixels() first, which decodes and finishes pending
 * paints, and changed() last, which drops the mirrored copy and invalidates the users. Surfaces
 * borrow the pixel memory, so they must go before it does.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/detail/CairoAccess.h"
#include "runtime/display/detail/DecodeAhead.h"
#include "runtime/display/detail/PaintWorkers.h"
#include "runtime/display/detail/Premultiply.h"
#include "runtime/display/detail/StraightPaint.h"

namespace rt {
namespace {

using detail::OPAQUE;
constexpr int BYTES_PER_PIXEL = 4;

// A coordinate cut into [low, high]; not-a-number gives low.
int clampedPixel(double v, int low, int high) {
    // Written as a negation because comparisons with not-a-number are false. Both range checks
    // come before the cast, which is undefined for a double that does not fit an int.
    if (!(v >= low))
        return low;
    if (v > high)
        return high;
    return static_cast<int>(v);
}

struct PixelRect {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Floors both edges rather than the size: x 1.5 with width 2 ends at 3.5 and gives pixels 1 and 2.
// Edges outside the picture move to its border, so a rectangle wholly outside comes out empty.
PixelRect cut(const Rectangle& r, int width, int height) {
    return {clampedPixel(std::floor(r.x), 0, width), clampedPixel(std::floor(r.y), 0, height),
            clampedPixel(std::floor(r.right()), 0, width), clampedPixel(std::floor(r.bottom()), 0, height)};
}

double opacityOf(const ColorTransform& t) {
    return std::isnan(t.alphaMultiplier) ? 1 : std::clamp(t.alphaMultiplier, 0.0, 1.0);
}

void checkSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE ||
        static_cast<std::int64_t>(width) * height > BitmapData::MAX_PIXELS)
        throw std::invalid_argument("BitmapData: a size of " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not allowed");
}

// Pictures made to be decoded at their first use, in the order they were made: a package makes
// the frames of an animation one after the other, and they are shown in that order. When one is
// first used, the few made after it are decoded ahead on the worker. Touched by the game's
// thread alone.
class WaitingPictures {
public:
    static constexpr std::size_t DECODED_AHEAD = 2;

    static WaitingPictures& instance() {
        // Never freed, so that pictures destroyed during program exit can still take themselves
        // off the list.
        static WaitingPictures* pictures = new WaitingPictures;
        return *pictures;
    }

    /// Lists a picture with the bytes it waits to decode, which stay where they are until it
    /// leaves the list.
    void add(const BitmapData* picture, const std::vector<std::uint8_t>* png) {
        // Compacting renumbers the places, so it has to happen before this picture's place is
        // taken from the size.
        compactIfSparse();
        at_[picture] = order_.size();
        order_.push_back({picture, png});
    }

    /// The place of the picture in the order, which it leaves; none when it was not in it.
    std::optional<std::size_t> remove(const BitmapData* picture) {
        auto it = at_.find(picture);
        if (it == at_.end())
            return std::nullopt;
        std::size_t place = it->second;
        at_.erase(it);
        // The slot is blanked, not erased, so that the other pictures keep their places.
        order_[place] = {};
        // A job still listed at this point is dropped; a caller that wants its result calls
        // takeJob first.
        if (auto job = jobs_.find(picture); job != jobs_.end()) {
            detail::dropDecoding(*job->second);
            jobs_.erase(job);
        }
        return place;
    }

    /// The job decoding the picture ahead, taken from the list; none when there is none.
    std::shared_ptr<detail::DecodeJob> takeJob(const BitmapData* picture) {
        auto it = jobs_.find(picture);
        if (it == jobs_.end())
            return nullptr;
        std::shared_ptr<detail::DecodeJob> job = std::move(it->second);
        jobs_.erase(it);
        return job;
    }

    bool hasJob(const BitmapData* picture) const { return jobs_.contains(picture); }

    /// Gives the worker the few pictures made after the given place that it is not decoding yet.
    void decodeAheadAfter(std::size_t place) {
        // After place 4 this looks at places 5 and 6. Blank slots count towards the two and are
        // not made up for by later pictures.
        for (std::size_t i = place + 1; i < order_.size() && i <= place + DECODED_AHEAD; ++i) {
            const Entry& next = order_[i];
            if (!next.picture || jobs_.contains(next.picture))
                continue;
            auto job = std::make_shared<detail::DecodeJob>();
            // The job gets its own copy of the bytes, so it does not depend on the picture staying
            // alive.
            job->png = *next.png;
            // Made here, so that the pixels come from the game thread's own heap.
            job->pixels.resize(static_cast<std::size_t>(next.picture->width()) * next.picture->height());
            jobs_[next.picture] = job;
            detail::decodeAhead(std::move(job));
        }
    }

private:
    // Places left by decoded or freed pictures are reclaimed once they are most of the order.
    void compactIfSparse() {
        constexpr std::size_t SLACK = 64;
        // With 10 waiting pictures, blank slots are cleared out once the order reaches 84 places.
        // The slack spares short lists from constant compacting, and the doubling keeps the
        // average cost of an added picture small.
        if (order_.size() < 2 * at_.size() + SLACK)
            return;
        std::erase_if(order_, [](const Entry& e) { return !e.picture; });
        for (std::size_t i = 0; i < order_.size(); ++i)
            at_[order_[i].picture] = i;
    }

    struct Entry {
        const BitmapData* picture = nullptr;
        const std::vector<std::uint8_t>* png = nullptr;
    };
    std::vector<Entry> order_;
    std::unordered_map<const BitmapData*, std::size_t> at_;
    std::unordered_map<const BitmapData*, std::shared_ptr<detail::DecodeJob>> jobs_;
};

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    checkSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height, storedColor(fillColor));
}

// The waiting list holds raw pointers to this object and its bytes, so the picture leaves it
// first; the surfaces go next, while the pixels they point into still exist.
BitmapData::~BitmapData() {
    WaitingPictures::instance().remove(this);
    release();
}

Ref<BitmapData> BitmapData::decodePng(std::span<const std::uint8_t> bytes) {
    return PngCodec::decode(bytes);
}

Ref<BitmapData> BitmapData::decodePngOnFirstUse(std::vector<std::uint8_t> bytes) {
    PngCodec::Header header = PngCodec::readHeader(bytes);
    // Made as a picture of one pixel, then given the header's size without any pixels yet.
    auto bitmap = make<BitmapData>(1, 1, header.transparent, 0);
    bitmap->width_ = header.width;
    bitmap->height_ = header.height;
    bitmap->pixels_ = {};
    // The bytes are moved in before the picture is listed, and the list keeps the address of this
    // member, which stays the same for the picture's lifetime.
    bitmap->waitingPng_ = std::move(bytes);
    WaitingPictures::instance().add(bitmap.get(), &bitmap->waitingPng_);
    return bitmap;
}

// Turns the waiting PNG into pixels at the first use, from the worker's job if it can be finished
// and on this thread otherwise. A PNG that fails to decode is reported and leaves a blank picture
// of the full size, so callers still get a buffer that matches width and height.
void BitmapData::decodeWaitingPixels() const {
    if (waitingPng_.empty())
        return;
    std::vector<std::uint8_t> png = std::exchange(waitingPng_, {});
    WaitingPictures& waiting = WaitingPictures::instance();
    // Must come before remove, which would drop the job.
    std::shared_ptr<detail::DecodeJob> job = waiting.takeJob(this);
    std::optional<std::size_t> place = waiting.remove(this);
    if (job && detail::finishDecoding(*job)) {
        pixels_ = std::move(job->pixels);
        if (!job->error.empty()) {
            pixels_.assign(static_cast<std::size_t>(width_) * height_, storedColor(0));
            reportError(std::runtime_error(job->error), "decoding a picture");
        }
    } else {
        pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
        try {
            PngCodec::decodeInto(png, pixels_.data());
        } catch (const std::exception& e) {
            std::fill(pixels_.begin(), pixels_.end(), storedColor(0));
            reportError(e, "decoding a picture");
        }
    }
    if (place)
        waiting.decodeAheadAfter(*place);
}

std::vector<std::uint8_t> BitmapData::encodePng() const {
    return PngCodec::encode(*this);
}

// The surface is made once and uses the memory of pixels_ directly, so drawing on it changes the
// picture itself. While it exists, pixels_ must not be resized or replaced. A disposed picture has
// no pixels and gives null.
BitmapData::Native* BitmapData::native() const {
    decodeWaitingPixels();
    if (!native_ && !pixels_.empty()) {
        auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(data, transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                                width_, height_, width_ * BYTES_PER_PIXEL);
        native_ = reinterpret_cast<Native*>(surface);
    }
    return native_;
}

BitmapData::Native* BitmapData::mirroredNative() const {
    if (mirroredNative_)
        return mirroredNative_;
    if (!native())
        return nullptr;
    // pixels() flushes the surface, so what cairo has drawn is in memory before it is copied.
    PixelSpan from = pixels();
    mirroredPixels_.resize(pixels_.size());
    for (int y = 0; y < height_; ++y)
        std::reverse_copy(from.row(y), from.row(y) + width_,
                          mirroredPixels_.data() + static_cast<std::size_t>(y) * width_);
    auto* data = reinterpret_cast<unsigned char*>(mirroredPixels_.data());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                            width_, height_, width_ * BYTES_PER_PIXEL);
    mirroredNative_ = reinterpret_cast<Native*>(surface);
    return mirroredNative_;
}

void BitmapData::releaseMirrored() const {
    if (mirroredNative_) {
        // Paints still waiting to read from this surface are made before its memory goes.
        detail::paintWaitingFrom(reinterpret_cast<cairo_surface_t*>(mirroredNative_));
        cairo_surface_destroy(reinterpret_cast<cairo_surface_t*>(mirroredNative_));
        mirroredNative_ = nullptr;
    }
    mirroredPixels_.clear();
    mirroredPixels_.shrink_to_fit();
}

void BitmapData::release() {
    releaseMirrored();
    if (native_) {
        detail::paintWaitingFrom(reinterpret_cast<cairo_surface_t*>(native_));
        cairo_surface_destroy(reinterpret_cast<cairo_surface_t*>(native_));
        native_ = nullptr;
    }
}

// Gives direct access to the stored pixels, without a copy. Whoever writes through the span has to
// call changed() afterwards, or cairo, the mirrored copy and the users will not learn of it.
PixelSpan BitmapData::pixels() const {
    decodeWaitingPixels();
    if (native_) {
        // Whoever asks for the pixels may change them: a paint of them still waiting is made now.
        detail::paintWaitingFrom(reinterpret_cast<cairo_surface_t*>(native_));
        cairo_surface_flush(reinterpret_cast<cairo_surface_t*>(native_));
    }
    return {const_cast<std::uint32_t*>(pixels_.data()), width_, height_, width_};
}

void BitmapData::changed() {
    releaseMirrored();
    if (native_) {
        // cairo requires this once its pixels were written directly, as the counterpart of the
        // flush in pixels().
        cairo_surface_mark_dirty(reinterpret_cast<cairo_surface_t*>(native_));
        detail::forgetRows(reinterpret_cast<cairo_surface_t*>(native_));
    }
    ++version_;
    // Loops over a copy, so that an invalidate that alters users_ cannot upset the loop.
    std::vector<Weak<DisplayObject>> users = users_;
    for (const auto& user : users)
        if (DisplayObject* object = user.get())
            object->invalidate();
}

namespace {

/// The pictures given to a display object while they still waited to be decoded.
std::vector<Weak<BitmapData>>& givenWaiting() {
    static auto* given = new std::vector<Weak<BitmapData>>;
    return *given;
}

} // namespace

void BitmapData::addUser(DisplayObject* user) {
    // Users that have died are swept out here, which keeps the list short without each one calling
    // removeUser.
    std::erase_if(users_, [](const Weak<DisplayObject>& w) { return !w; });
    users_.emplace_back(user);
    if (waitingPng_.empty())
        return;
    // Frames that are never drawn do not let the list grow without end: what falls off it is
    // decoded at its first use.
    constexpr std::size_t MAX_GIVEN = 4096;
    std::vector<Weak<BitmapData>>& given = givenWaiting();
    // The sweep of freed and decoded pictures runs only at the limit. If it makes no room, the
    // whole list is dropped at once.
    if (given.size() >= MAX_GIVEN)
        std::erase_if(given, [](const Weak<BitmapData>& w) {
            Ref<BitmapData> picture = w.lock();
            return !picture || picture->waitingPng_.empty();
        });
    if (given.size() >= MAX_GIVEN)
        given.clear();
    given.emplace_back(this);
}

// Decodes together the pictures collected by addUser, in three steps: take each one off the
// waiting list, decode on the paint workers, then report failures and start decoding ahead. The
// first and last steps stay on the calling thread because the waiting list has no locking.
void BitmapData::decodeGivenPictures() {
    struct Decoding {
        Ref<BitmapData> picture;
        std::vector<std::uint8_t> png;
        std::optional<std::size_t> place;
        std::string error;
    };
    std::vector<Decoding> decoding;
    WaitingPictures& waiting = WaitingPictures::instance();
    // The list is swapped for an empty one first. A picture listed twice is skipped the second
    // time, since its bytes have been taken by then.
    for (const Weak<BitmapData>& given : std::exchange(givenWaiting(), {})) {
        Ref<BitmapData> picture = given.lock();
        if (!picture || picture->waitingPng_.empty())
            continue;
        if (waiting.hasJob(picture.get())) {
            // Given to the worker ahead: taken as a first use takes it.
            picture->decodeWaitingPixels();
            continue;
        }
        Decoding d{picture, std::exchange(picture->waitingPng_, {}), waiting.remove(picture.get()), {}};
        decoding.push_back(std::move(d));
    }
    detail::runOnPaintWorkers(static_cast<int>(decoding.size()), [&](int i) {
        Decoding& d = decoding[static_cast<std::size_t>(i)];
        // Made here, the new memory's first touch is shared out with the decoding.
        d.picture->pixels_.assign(static_cast<std::size_t>(d.picture->width_) * d.picture->height_, 0);
        // Each call works on its own entry and picture, so the calls need no lock between them. A
        // failure is kept as text for the loop below to report.
        try {
            PngCodec::decodeInto(d.png, d.picture->pixels_.data());
        } catch (const std::exception& e) {
            d.error = e.what();
        }
    });
    for (Decoding& d : decoding) {
        if (!d.error.empty()) {
            std::fill(d.picture->pixels_.begin(), d.picture->pixels_.end(), d.picture->storedColor(0));
            reportError(std::runtime_error(d.error), "decoding a picture");
        }
        if (d.place)
            waiting.decodeAheadAfter(*d.place);
    }
}

void BitmapData::removeUser(DisplayObject* user) {
    auto it = std::find_if(users_.begin(), users_.end(), [user](const auto& w) { return w.get() == user; });
    if (it != users_.end())
        users_.erase(it);
}

// Turns a straight colour into the stored form: premultiplied if the picture is transparent, else
// with alpha forced to full, so 0x00112233 is kept as 0xFF112233. readColor is the way back.
std::uint32_t BitmapData::storedColor(std::uint32_t argb) const {
    return transparent_ ? detail::premultiplied(argb) : (argb | OPAQUE);
}

// Does not decode: callers call pixels() first, because an undecoded picture has its size but no
// pixels to index. Outside the picture it gives null.
std::uint32_t* BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return nullptr;
    if (native_)
        detail::paintWaitingFrom(reinterpret_cast<cairo_surface_t*>(native_));
    return const_cast<std::uint32_t*>(&pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

std::uint32_t BitmapData::readColor(std::uint32_t stored) const {
    // An opaque surface need not keep its alpha byte when drawn on.
    return transparent_ ? detail::unpremultiplied(stored) : (stored | OPAQUE);
}

// Outside the picture, and for a disposed one, the result is 0, the same as for a fully
// transparent pixel.
std::uint32_t BitmapData::getPixel32(int x, int y) const {
    pixels();
    const std::uint32_t* p = pixel(x, y);
    return p ? readColor(*p) : 0;
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

// Each pixel set runs changed() and so invalidates the users; fillRect and setPixels do that once
// for a whole area.
void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    pixels();
    if (std::uint32_t* p = pixel(x, y)) {
        *p = storedColor(argb);
        changed();
    }
}

void BitmapData::fillRect(const Rectangle& rect, std::uint32_t argb) {
    PixelRect r = cut(rect, width_, height_);
    if (r.empty())
        return;
    pixels();
    std::uint32_t value = storedColor(argb);
    for (int y = r.y0; y < r.y1; ++y)
        std::fill_n(pixel(r.x0, y), r.width(), value);
    changed();
}

// Reads four bytes per pixel in the order alpha, red, green, blue, row by row. The bytes belong to
// the rectangle after it is cut: at x 8 with width 4, a picture 10 wide takes 2 pixels, or 8
// bytes, per row. Too few bytes throw before anything is changed, and extra ones are ignored.
void BitmapData::setPixels(const Rectangle& rect, std::span<const std::uint8_t> bytes) {
    PixelRect r = cut(rect, width_, height_);
    if (r.empty())
        return;
    std::size_t needed = static_cast<std::size_t>(r.width()) * r.height() * BYTES_PER_PIXEL;
    if (bytes.size() < needed)
        throw std::invalid_argument("setPixels: " + std::to_string(bytes.size()) + " bytes given, " +
                                    std::to_string(needed) + " needed");
    pixels();
    const std::uint8_t* in = bytes.data();
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = pixel(r.x0, y);
        for (int x = 0; x < r.width(); ++x, in += BYTES_PER_PIXEL)
            row[x] = storedColor(std::uint32_t(in[0]) << 24 | std::uint32_t(in[1]) << 16 |
                                 std::uint32_t(in[2]) << 8 | in[3]);
    }
    changed();
}

// Gives the byte layout that setPixels reads. Colours of partly transparent pixels may differ
// slightly from those set, as premultiplying rounds.
std::vector<std::uint8_t> BitmapData::getPixels(const Rectangle& rect) const {
    PixelRect r = cut(rect, width_, height_);
    std::vector<std::uint8_t> out;
    if (r.empty())
        return out;
    pixels();
    out.reserve(static_cast<std::size_t>(r.width()) * r.height() * BYTES_PER_PIXEL);
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* row = pixel(r.x0, y);
        for (int x = 0; x < r.width(); ++x) {
            std::uint32_t v = readColor(row[x]);
            out.insert(out.end(),
                       {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
        }
    }
    return out;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    PixelRect from = cut(sourceRect, source.width_, source.height_);
    if (from.empty() || width_ == 0)
        return;
    // The destination corner follows how much of the source rectangle was cut on the left and top.
    double dx = std::floor(destPoint.x) + (from.x0 - std::floor(sourceRect.x));
    // A source y of -3 with destination 10 gives 13, since row 0 is the first row there is.
    double dy = std::floor(destPoint.y) + (from.y0 - std::floor(sourceRect.y));
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    PixelRect to =
        cut({dx, dy, static_cast<double>(from.width()), static_cast<double>(from.height())}, width_, height_);
    if (to.empty())
        return;
    // What the destination cuts off on the left or top is skipped in the source too: a dx of -4
    // starts 4 columns further in. The cast fits an int, because a position far outside would have
    // left nothing to copy.
    int sx = from.x0 + (to.x0 - static_cast<int>(dx));
    int sy = from.y0 + (to.y0 - static_cast<int>(dy));
    source.pixels();
    pixels();
    // Copy through a buffer so that a picture may copy onto itself.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(to.width()) * to.height());
    for (int y = 0; y < to.height(); ++y)
        std::memcpy(&rows[static_cast<std::size_t>(y) * to.width()], source.pixel(sx, sy + y),
                    static_cast<std::size_t>(to.width()) * sizeof(std::uint32_t));
    for (int y = 0; y < to.height(); ++y) {
        std::uint32_t* out = pixel(to.x0, to.y0 + y);
        const std::uint32_t* in = &rows[static_cast<std::size_t>(y) * to.width()];
        for (int x = 0; x < to.width(); ++x) {
            // The top byte of an opaque picture's pixel may hold anything, so it is filled in
            // before it is used as alpha.
            std::uint32_t s = source.transparent_ ? in[x] : (in[x] | OPAQUE);
            if (mergeAlpha && (s >> 24) != 0xFF) {
                std::uint32_t inverse = 255 - (s >> 24);
                std::uint32_t d = out[x];
                // Source over destination on premultiplied channels, where adding 127 rounds the
                // division. With source alpha 128, source channel 100 and destination 200, (200 *
                // 127 + 127) / 255 gives 100 and the sum is 200. The limit of 255 keeps a channel
                // from spilling into its neighbour.
                auto blend = [&](int shift) {
                    return std::min<std::uint32_t>(255, ((s >> shift) & 0xFF) +
                                                            (((d >> shift) & 0xFF) * inverse + 127) / 255)
                           << shift;
                };
                s = blend(24) | blend(16) | blend(8) | blend(0);
            }
            // An opaque picture stores plain colours, so the premultiplying is undone before alpha
            // is set to full.
            out[x] = transparent_ ? s : (detail::unpremultiplied(s) | OPAQUE);
        }
    }
    changed();
}

// Without a colour change the renderer draws straight onto this picture, with the opacity as an
// option. Otherwise the object goes onto a clear layer of the same size, the layer is recoloured,
// and the result is blended in.
void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, bool smoothing,
                      const std::optional<Rectangle>& clipRect) {
    if (width_ == 0)
        return;
    Renderer::Options options;
    options.smoothAll = smoothing;
    options.clip = clipRect;
    if (!colorTransform || colorTransform->isAlphaOnly()) {
        options.alpha = colorTransform ? opacityOf(*colorTransform) : 1;
        Renderer::draw(source, *this, matrix, options);
        return;
    }
    // A colour change needs the drawing on its own first.
    auto layer = make<BitmapData>(width_, height_, true, 0);
    Renderer::draw(source, *layer, matrix, options);
    PixelSpan p = layer->pixels();
    // Untouched pixels are skipped, so a transform that adds colour does not fill the area around
    // the drawing.
    for (std::uint32_t& v : std::span(p.data, static_cast<std::size_t>(p.width) * p.height))
        if (v != 0)
            v = detail::premultiplied(colorTransform->apply(detail::unpremultiplied(v)));
    layer->changed();
    copyPixels(*layer, layer->rect(), {}, true);
}

// Paints another picture through cairo. A matrix with no inverse, or with a determinant that is
// not finite, draws nothing, since cairo needs the inverse to map the source.
void BitmapData::draw(const BitmapData& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, bool smoothing,
                      const std::optional<Rectangle>& clipRect) {
    cairo_surface_t* from = surfaceOf(source);
    cairo_surface_t* to = surfaceOf(*this);
    if (!from || !to || matrix.determinant() == 0 || !std::isfinite(matrix.determinant()))
        return;
    const BitmapData* picture = &source;
    Ref<BitmapData> changedCopy;
    double opacity = 1;
    if (colorTransform && colorTransform->isAlphaOnly()) {
        opacity = opacityOf(*colorTransform);
    } else if (colorTransform) {
        // Recolours a copy, so the source stays as it was. The copy has to live until the paint
        // below is done, because its surface uses its pixels.
        changedCopy = source.clone();
        PixelSpan p = changedCopy->pixels();
        for (std::uint32_t& v : std::span(p.data, static_cast<std::size_t>(p.width) * p.height))
            v = detail::premultiplied(colorTransform->apply(detail::unpremultiplied(v)));
        changedCopy->changed();
        picture = changedCopy.get();
        from = surfaceOf(*picture);
    }
    cairo_t* cr = cairo_create(to);
    // Set before the matrix, so the clip rectangle is in pixels of this picture and not of the
    // source.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    setCairoMatrix(cr, matrix);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, opacity);
    cairo_destroy(cr);
    changed();
}

Ref<BitmapData> BitmapData::clone() const {
    if (width_ == 0)
        throw std::logic_error("BitmapData: cannot clone a disposed picture");
    auto copy = make<BitmapData>(width_, height_, transparent_, 0);
    pixels();
    copy->pixels_ = pixels_;
    copy->changed();
    return copy;
}

bool BitmapData::equals(const BitmapData& other) const {
    // Compared first, so that pictures of different shape are told apart without decoding either.
    if (width_ != other.width_ || height_ != other.height_ || transparent_ != other.transparent_)
        return false;
    pixels();
    other.pixels();
    return pixels_ == other.pixels_;
}

// Frees the pixels now and leaves width 0, the sign of a disposed picture that clone and draw
// check. Surfaces go first because they use the pixel memory, and changed() invalidates the users
// before their list is cleared.
void BitmapData::dispose() {
    release();
    pixels_.clear();
    pixels_.shrink_to_fit();
    waitingPng_.clear();
    waitingPng_.shrink_to_fit();
    WaitingPictures::instance().remove(this);
    width_ = 0;
    height_ = 0;
    changed();
    users_.clear();
    Object::dispose();
}

} // namespace rt
