#include "runtime/display/detail/StraightPaint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <immintrin.h>

#include "runtime/display/detail/PaintWorkers.h"

namespace rt::detail {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr std::uint32_t CHANNEL_FULL = 0xFF;
constexpr int BITS_PER_CHANNEL = 8;
constexpr int CHANNELS = 4;
// The rounding of a product of two channels to a channel: (t + 0x80) * 0x101 >> 16 is t / 255
// rounded, for every product t of two channels.
constexpr std::uint32_t ROUNDING = 0x80;
constexpr std::uint32_t BY_257 = 0x101;
constexpr int PRODUCT_SHIFT = 16;
// Coordinates beyond this are left to the drawing library.
constexpr double MAX_COORDINATE = 1 << 28;
// An opacity becomes the channel that every source channel is scaled by as the drawing library
// makes it: through its 16-bit form, of which the high byte is kept.
constexpr double SHORT_MAX = 0xFFFF;
constexpr int SHORT_TO_CHANNEL = 8;

struct Image {
    std::uint8_t* data;
    int width, height, stride;
    bool opaque;
};

bool imageOf(cairo_surface_t* surface, Image& image) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return false;
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    if (offsetX != 0 || offsetY != 0 || scaleX != 1 || scaleY != 1)
        return false;
    image = {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
             cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
             format == CAIRO_FORMAT_RGB24};
    return image.data != nullptr;
}

bool isWhole(double v) {
    return v == std::floor(v) && std::fabs(v) < MAX_COORDINATE;
}

// One pixel of a premultiplied source over the destination: each channel is the source's plus the
// destination's scaled by what the source lets through, rounded to nearest and cut at 255.
std::uint32_t overPixel(std::uint32_t s, std::uint32_t d) {
    std::uint32_t through = CHANNEL_FULL - (s >> (3 * BITS_PER_CHANNEL));
    std::uint32_t out = 0;
    for (int c = 0; c < CHANNELS; ++c) {
        int shift = c * BITS_PER_CHANNEL;
        std::uint32_t t = ((d >> shift) & CHANNEL_FULL) * through + ROUNDING;
        std::uint32_t scaled = (t * BY_257) >> PRODUCT_SHIFT;
        out |= std::min(CHANNEL_FULL, ((s >> shift) & CHANNEL_FULL) + scaled) << shift;
    }
    return out;
}

// A channel scaled by another, rounded to nearest.
std::uint32_t scaledChannel(std::uint32_t c, std::uint32_t by) {
    return ((c * by + ROUNDING) * BY_257) >> PRODUCT_SHIFT;
}

// Each channel of the pixel scaled by the opacity channel `m`.
std::uint32_t faded(std::uint32_t s, std::uint32_t m) {
    std::uint32_t out = 0;
    for (int c = 0; c < CHANNELS; ++c) {
        int shift = c * BITS_PER_CHANNEL;
        out |= scaledChannel((s >> shift) & CHANNEL_FULL, m) << shift;
    }
    return out;
}

void overRowPlain(const std::uint32_t* s, std::uint32_t* d, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t v = s[i];
        if (v == 0)
            continue;
        d[i] = (v >> (3 * BITS_PER_CHANNEL)) == CHANNEL_FULL ? v : overPixel(v, d[i]);
    }
}

// Eight pixels at a time, with the arithmetic of overPixel and faded: each 16-bit lane scaled by
// the matching one of `by`, rounded to nearest.
__attribute__((target("avx2"))) __m256i scaledWide(__m256i channels, __m256i by) {
    const __m256i rounding = _mm256_set1_epi16(static_cast<short>(ROUNDING));
    const __m256i by257 = _mm256_set1_epi16(static_cast<short>(BY_257));
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(channels, by), rounding), by257);
}

// Every channel of the pixels scaled by the matching 16-bit lane of `by`, which holds the same
// factor in both halves of a pixel. The even channels (blue, red) and the odd ones (green,
// alpha) are scaled apart in the lanes where they lie, so that no channel is moved across the
// register.
__attribute__((target("avx2"))) __m256i scaledPixelsWide(__m256i pixels, __m256i by) {
    const __m256i evenChannels = _mm256_set1_epi16(static_cast<short>(CHANNEL_FULL));
    __m256i even = scaledWide(_mm256_and_si256(pixels, evenChannels), by);
    __m256i odd = scaledWide(_mm256_srli_epi16(pixels, BITS_PER_CHANNEL), by);
    return _mm256_or_si256(even, _mm256_slli_epi16(odd, BITS_PER_CHANNEL));
}

// What each pixel's alpha lets through, in both 16-bit lanes of the pixel.
__attribute__((target("avx2"))) __m256i throughWide(__m256i pixels) {
    // The alpha byte of each pixel, as the low byte of both of its lanes.
    const __m256i alphaToLanes = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,
                                                  3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(_mm256_xor_si256(pixels, _mm256_set1_epi32(-1)), alphaToLanes);
}

// The source over the destination.
__attribute__((target("avx2"))) __m256i overWide(__m256i src, __m256i dst) {
    return _mm256_adds_epu8(src, scaledPixelsWide(dst, throughWide(src)));
}

// The source, each channel scaled by the opacity (in every 16-bit lane), over the destination.
__attribute__((target("avx2"))) __m256i fadedOverWide(__m256i src, __m256i opacity, __m256i dst) {
    return overWide(scaledPixelsWide(src, opacity), dst);
}

// The lanes of the first `count` (below eight) pixels.
__attribute__((target("avx2"))) __m256i firstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// See-through runs of eight are skipped, opaque ones copied, the rest blended; the last few
// pixels of the row are blended through a mask of lanes.
__attribute__((target("avx2"))) void overRowWide(const std::uint32_t* s, std::uint32_t* d, int n) {
    constexpr int STEP = 8;
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(OPAQUE));
    int i = 0;
    for (; i + STEP <= n; i += STEP) {
        __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_testz_si256(src, src))
            continue;
        auto* out = reinterpret_cast<__m256i*>(d + i);
        if (_mm256_testc_si256(src, alpha)) {
            _mm256_storeu_si256(out, src);
            continue;
        }
        _mm256_storeu_si256(out, overWide(src, _mm256_loadu_si256(out)));
    }
    if (i < n) {
        __m256i lanes = firstLanes(n - i);
        auto* out = reinterpret_cast<int*>(d + i);
        __m256i src = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
        if (!_mm256_testz_si256(src, src))
            _mm256_maskstore_epi32(out, lanes, overWide(src, _mm256_maskload_epi32(out, lanes)));
    }
}

// A row at the opacity channel `m` (below 255): each source pixel scaled by it, then painted over.
// The pixels of an opaque source are taken with a full alpha.
void fadedRowPlain(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t m, bool sourceOpaque) {
    std::uint32_t fill = sourceOpaque ? OPAQUE : 0;
    for (int i = 0; i < n; ++i) {
        std::uint32_t v = s[i] | fill;
        if (v == 0)
            continue;
        d[i] = overPixel(faded(v, m), d[i]);
    }
}

// fadedRowPlain eight pixels at a time.
__attribute__((target("avx2"))) void fadedRowWide(const std::uint32_t* s, std::uint32_t* d, int n,
                                                  std::uint32_t m, bool sourceOpaque) {
    constexpr int STEP = 8;
    const __m256i fill = _mm256_set1_epi32(sourceOpaque ? static_cast<int>(OPAQUE) : 0);
    const __m256i opacity = _mm256_set1_epi16(static_cast<short>(m));
    int i = 0;
    for (; i + STEP <= n; i += STEP) {
        __m256i src = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), fill);
        if (_mm256_testz_si256(src, src))
            continue;
        auto* out = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(out, fadedOverWide(src, opacity, _mm256_loadu_si256(out)));
    }
    if (i < n) {
        __m256i lanes = firstLanes(n - i);
        auto* out = reinterpret_cast<int*>(d + i);
        __m256i src = _mm256_and_si256(
            _mm256_or_si256(_mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes), fill), lanes);
        if (!_mm256_testz_si256(src, src))
            _mm256_maskstore_epi32(out, lanes,
                                   fadedOverWide(src, opacity, _mm256_maskload_epi32(out, lanes)));
    }
}

bool hasWideRows() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

// A row of an opaque source replaces the destination's; a target with alpha is given a full one.
void copyRow(const std::uint32_t* s, std::uint32_t* d, int n, bool targetOpaque) {
    if (targetOpaque) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        return;
    }
    for (int i = 0; i < n; ++i)
        d[i] = s[i] | OPAQUE;
}

struct Box {
    int x0, y0, x1, y1;
};

// Of one row of a picture, the pixels from `begin` to before `end`: those that are not wholly
// clear. Painting over, the rest of the row changes nothing.
struct RowSpan {
    int begin = 0;
    int end = 0;
};

const std::uint32_t* rowOf(const Image& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.data + static_cast<std::ptrdiff_t>(y) * image.stride);
}

// What is kept of a picture painted many times: the span of each row that is not wholly clear,
// and, once a paint has asked for it, the longest run of each row that is wholly opaque.
struct RowSpans {
    std::vector<RowSpan> spans;
    std::vector<RowSpan> solid;

    const std::vector<RowSpan>& solidRuns(const Image& image) {
        if (!solid.empty() || image.height == 0)
            return solid;
        solid.resize(static_cast<std::size_t>(image.height));
        for (int y = 0; y < image.height; ++y) {
            const std::uint32_t* row = rowOf(image, y);
            RowSpan span = spans[static_cast<std::size_t>(y)], longest;
            for (int x = span.begin; x < span.end;) {
                if ((row[x] >> (3 * BITS_PER_CHANNEL)) != CHANNEL_FULL) {
                    ++x;
                    continue;
                }
                int from = x;
                while (x < span.end && (row[x] >> (3 * BITS_PER_CHANNEL)) == CHANNEL_FULL)
                    ++x;
                if (x - from > longest.end - longest.begin)
                    longest = {from, x};
            }
            solid[static_cast<std::size_t>(y)] = longest;
        }
        return solid;
    }
};

const cairo_user_data_key_t ROWS_KEY{};

RowSpans* findRows(const Image& image) {
    auto* rows = new RowSpans;
    rows->spans.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = rowOf(image, y);
        int begin = 0, end = image.width;
        while (begin < end && row[begin] == 0)
            ++begin;
        while (end > begin && row[end - 1] == 0)
            --end;
        rows->spans[static_cast<std::size_t>(y)] = {begin, end};
    }
    return rows;
}

void destroyRows(void* rows) {
    delete static_cast<RowSpans*>(rows);
}

// The row spans kept with the surface, found now if need be; none when it cannot keep them.
RowSpans* keptRows(cairo_surface_t* surface, const Image& image) {
    if (auto* rows = static_cast<RowSpans*>(cairo_surface_get_user_data(surface, &ROWS_KEY)))
        return rows;
    RowSpans* rows = findRows(image);
    if (cairo_surface_set_user_data(surface, &ROWS_KEY, rows, destroyRows) != CAIRO_STATUS_SUCCESS) {
        delete rows;
        return nullptr;
    }
    return rows;
}

// A straight paint onto a target whose clear is held, waiting to be painted with those after it.
struct WaitingPaint {
    /// Referenced while the paint waits.
    cairo_surface_t* source;
    Image from;
    int x, y;
    Box box;
    RowSpans* rows;
    std::uint32_t opacity;
};

// A clear of the target held back: of each row, the pixels from `begin` to before `end` that
// are still to be cleared. A picture painted over them clears only those of its row that it
// does not wholly cover; the rest are cleared before anything else is drawn.
struct HeldClear {
    cairo_surface_t* target = nullptr;
    std::uint32_t pixel = 0;
    std::vector<RowSpan> rows;
    /// The rows of which some pixels are still held; bands of rows painted at once clear theirs.
    std::atomic<int> rowsHeld = 0;
    /// The straight paints not painted yet, in their order.
    std::vector<WaitingPaint> waiting;
};

// The held clear whose target has paints waiting; there is at most one, as one frame is drawn
// at a time.
HeldClear* g_waitingOn = nullptr;

const cairo_user_data_key_t HELD_CLEAR_KEY{};

void destroyHeldClear(void* held) {
    auto* clear = static_cast<HeldClear*>(held);
    if (g_waitingOn == clear)
        g_waitingOn = nullptr;
    for (const WaitingPaint& paint : clear->waiting)
        cairo_surface_destroy(paint.source);
    delete clear;
}

HeldClear* heldClearOf(cairo_surface_t* surface) {
    return static_cast<HeldClear*>(cairo_surface_get_user_data(surface, &HELD_CLEAR_KEY));
}

void clearPixels(std::uint32_t* row, int begin, int end, std::uint32_t pixel) {
    if (begin < end)
        std::fill(row + begin, row + end, pixel);
}

// Before a row of a picture is painted over the pixels from x0 to before x1, of which those from
// solid.begin to before solid.end are covered by wholly opaque ones: clears what of the row is
// held and will show through, and keeps held what lies on one side of the paint.
void clearUnder(HeldClear& held, std::uint32_t* row, int y, int x0, int x1, RowSpan solid) {
    RowSpan& left = held.rows[static_cast<std::size_t>(y)];
    if (left.begin >= left.end || left.end <= x0 || left.begin >= x1)
        return;
    if (x0 <= left.begin && left.end <= x1 && solid.begin <= left.begin && left.end <= solid.end) {
        // Wholly covered, as by the first pictures of a frame.
        left = {};
        --held.rowsHeld;
        return;
    }
    if (solid.begin >= solid.end)
        solid = {x1, x1};
    clearPixels(row, std::max(left.begin, x0), std::min(left.end, solid.begin), held.pixel);
    clearPixels(row, std::max(left.begin, solid.end), std::min(left.end, x1), held.pixel);
    RowSpan before{left.begin, std::min(left.end, x0)}, after{std::max(left.begin, x1), left.end};
    if (before.begin < before.end && after.begin < after.end) {
        // One span is kept for a row: the narrower side is cleared now.
        bool keepBefore = before.end - before.begin >= after.end - after.begin;
        RowSpan now = keepBefore ? after : before;
        clearPixels(row, now.begin, now.end, held.pixel);
        left = keepBefore ? before : after;
    } else {
        left = before.begin < before.end ? before : after.begin < after.end ? after : RowSpan{};
        if (left.begin >= left.end)
            --held.rowsHeld;
    }
}

// The rows of a picture lie far apart in memory, too far for the processor to fetch the next ahead
// by itself; each row asks for one a few rows further down, in the picture and in the target.
constexpr int PREFETCH_ROWS = 3;
constexpr int CACHE_LINE = 64;

void prefetchRow(const Image& from, const Image& to, int x, int y, int row, RowSpan span) {
    if (span.end <= span.begin)
        return;
    const auto* s = reinterpret_cast<const char*>(rowOf(from, row - y) + (span.begin - x));
    const auto* d = reinterpret_cast<const char*>(to.data + static_cast<std::ptrdiff_t>(row) * to.stride) +
                    static_cast<std::ptrdiff_t>(span.begin) * CHANNELS;
    const int bytes = (span.end - span.begin) * CHANNELS;
    for (int at = 0; at < bytes; at += CACHE_LINE) {
        _mm_prefetch(s + at, _MM_HINT_T0);
        _mm_prefetch(d + at, _MM_HINT_T0);
    }
}

void paintBox(const Image& from, const Image& to, int x, int y, const Box& box, RowSpans* rows,
              std::uint32_t opacity, HeldClear* held) {
    bool wide = hasWideRows();
    const std::vector<RowSpan>* solid = nullptr;
    if (held && rows && opacity == CHANNEL_FULL)
        solid = &rows->solidRuns(from);
    // The span of a row, in the target.
    auto spanOf = [&](int row) {
        RowSpan span = rows ? rows->spans[static_cast<std::size_t>(row - y)] : RowSpan{0, from.width};
        return RowSpan{std::max(box.x0, x + span.begin), std::min(box.x1, x + span.end)};
    };
    for (int row = box.y0; row < box.y1; ++row) {
        if (row + PREFETCH_ROWS < box.y1)
            prefetchRow(from, to, x, y, row + PREFETCH_ROWS, spanOf(row + PREFETCH_ROWS));
        auto inPicture = static_cast<std::size_t>(row - y);
        auto [x0, x1] = spanOf(row);
        int n = x1 - x0;
        if (n <= 0)
            continue;
        const auto* s = rowOf(from, row - y) + (x0 - x);
        auto* d =
            reinterpret_cast<std::uint32_t*>(to.data + static_cast<std::ptrdiff_t>(row) * to.stride) + x0;
        if (held) {
            RowSpan opaque{};
            if (from.opaque && opacity == CHANNEL_FULL)
                opaque = {x0, x1};
            else if (solid)
                opaque = {std::max(x0, x + (*solid)[inPicture].begin),
                          std::min(x1, x + (*solid)[inPicture].end)};
            clearUnder(*held, d - x0, row, x0, x1, opaque);
        }
        if (opacity < CHANNEL_FULL) {
            if (wide)
                fadedRowWide(s, d, n, opacity, from.opaque);
            else
                fadedRowPlain(s, d, n, opacity, from.opaque);
        } else if (from.opaque)
            copyRow(s, d, n, to.opaque);
        else if (wide)
            overRowWide(s, d, n);
        else
            overRowPlain(s, d, n);
    }
}

// Rows of the target painted through all the waiting paints before the next rows: a band of the
// frame's width stays in the processor's cache while the paints over it are painted.
constexpr int BAND_ROWS = 16;
// Paints that cover fewer pixels than this, all told, are painted by the drawing thread alone:
// handing them out would cost more than it saves.
constexpr std::int64_t SHARED_PIXELS = 150000;

void paintWaiting(HeldClear& held) {
    if (held.waiting.empty())
        return;
    if (g_waitingOn == &held)
        g_waitingOn = nullptr;
    std::vector<WaitingPaint> waiting = std::move(held.waiting);
    held.waiting.clear();
    Image to{};
    if (imageOf(held.target, to)) {
        int top = to.height, bottom = 0;
        for (const WaitingPaint& paint : waiting) {
            top = std::min(top, paint.box.y0);
            bottom = std::max(bottom, paint.box.y1);
        }
        auto paintBand = [&](int band) {
            int from = top + band * BAND_ROWS, end = std::min(from + BAND_ROWS, bottom);
            for (const WaitingPaint& paint : waiting) {
                Box rows{paint.box.x0, std::max(paint.box.y0, from), paint.box.x1,
                         std::min(paint.box.y1, end)};
                if (rows.y0 < rows.y1)
                    paintBox(paint.from, to, paint.x, paint.y, rows, paint.rows, paint.opacity,
                             held.rowsHeld > 0 ? &held : nullptr);
            }
        };
        int bands = bottom > top ? (bottom - top + BAND_ROWS - 1) / BAND_ROWS : 0;
        std::int64_t pixels = 0;
        for (const WaitingPaint& paint : waiting)
            pixels += static_cast<std::int64_t>(paint.box.x1 - paint.box.x0) * (paint.box.y1 - paint.box.y0);
        if (pixels >= SHARED_PIXELS)
            runOnPaintWorkers(bands, paintBand);
        else
            for (int band = 0; band < bands; ++band)
                paintBand(band);
        for (const WaitingPaint& paint : waiting)
            cairo_surface_mark_dirty_rectangle(held.target, paint.box.x0, paint.box.y0,
                                               paint.box.x1 - paint.box.x0, paint.box.y1 - paint.box.y0);
    }
    for (const WaitingPaint& paint : waiting)
        cairo_surface_destroy(paint.source);
}

// The clip as whole-pixel boxes in the target; false when it is not made of such boxes.
bool clipBoxes(cairo_t* cr, std::vector<Box>& boxes) {
    cairo_matrix_t kept;
    cairo_get_matrix(cr, &kept);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &kept);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        whole = isWhole(r.x) && isWhole(r.y) && isWhole(r.width) && isWhole(r.height);
        if (whole)
            boxes.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                             static_cast<int>(r.y + r.height)});
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

} // namespace

bool holdClear(cairo_surface_t* target, std::uint32_t pixel) {
    Image to{};
    if (!imageOf(target, to) || heldClearOf(target))
        return false;
    auto* held = new HeldClear{target,
                               pixel,
                               std::vector<RowSpan>(static_cast<std::size_t>(to.height), {0, to.width}),
                               to.height,
                               {}};
    if (cairo_surface_set_user_data(target, &HELD_CLEAR_KEY, held, destroyHeldClear) !=
        CAIRO_STATUS_SUCCESS) {
        delete held;
        return false;
    }
    return true;
}

void clearHeld(cairo_surface_t* target, double left, double top, double right, double bottom) {
    HeldClear* held = heldClearOf(target);
    if (held)
        paintWaiting(*held);
    Image to{};
    if (!held || held->rowsHeld == 0 || !imageOf(target, to))
        return;
    // Whole pixels that the rectangle touches, inside the target; none for a rectangle of no size.
    if (!(left < right) || !(top < bottom))
        return;
    auto within = [](double v, int high) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(high)));
    };
    int x0 = within(std::floor(left), to.width), x1 = within(std::ceil(right), to.width);
    int y0 = within(std::floor(top), to.height), y1 = within(std::ceil(bottom), to.height);
    if (x1 <= x0)
        return;
    cairo_surface_flush(target);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(to.data + static_cast<std::ptrdiff_t>(y) * to.stride);
        clearUnder(*held, row, y, x0, x1, {});
    }
    cairo_surface_mark_dirty(target);
}

void endHeldClear(cairo_surface_t* target) {
    if (!heldClearOf(target))
        return;
    clearHeld(target, 0, 0, std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    cairo_surface_set_user_data(target, &HELD_CLEAR_KEY, nullptr, nullptr);
}

void paintWaitingFrom(cairo_surface_t* source) {
    if (!g_waitingOn || !source)
        return;
    const std::vector<WaitingPaint>& waiting = g_waitingOn->waiting;
    if (std::any_of(waiting.begin(), waiting.end(),
                    [&](const WaitingPaint& paint) { return paint.source == source; }))
        paintWaiting(*g_waitingOn);
}

void forgetRows(cairo_surface_t* surface) {
    paintWaitingFrom(surface);
    if (surface && cairo_surface_get_user_data(surface, &ROWS_KEY))
        cairo_surface_set_user_data(surface, &ROWS_KEY, nullptr, nullptr);
}

bool paintStraight(cairo_t* cr, cairo_surface_t* source, int x, int y, bool keepRows, double alpha) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !(alpha >= 0))
        return false;
    auto opacity = static_cast<std::uint32_t>(std::min(alpha, 1.0) * SHORT_MAX + 0.5) >> SHORT_TO_CHANNEL;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != target)
        return false;
    Image from{}, to{};
    if (!imageOf(source, from) || !imageOf(target, to))
        return false;
    std::vector<Box> boxes;
    if (!clipBoxes(cr, boxes))
        return false;
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    if (opacity == 0)
        return true;
    RowSpans* rows = keepRows && !from.opaque ? keptRows(source, from) : nullptr;
    HeldClear* held = heldClearOf(target);
    if (held && held->rowsHeld == 0)
        held = nullptr;
    Box picture{std::max(x, 0), std::max(y, 0), std::min(x + from.width, to.width),
                std::min(y + from.height, to.height)};
    HeldClear* heldClear = heldClearOf(target);
    for (const Box& clip : boxes) {
        Box box{std::max(picture.x0, clip.x0), std::max(picture.y0, clip.y0), std::min(picture.x1, clip.x1),
                std::min(picture.y1, clip.y1)};
        if (box.x1 <= box.x0 || box.y1 <= box.y0)
            continue;
        if (heldClear) {
            // Found now, before bands of the paint may be painted at once.
            if (rows && opacity == CHANNEL_FULL && heldClear->rowsHeld > 0)
                rows->solidRuns(from);
            heldClear->waiting.push_back({cairo_surface_reference(source), from, x, y, box, rows, opacity});
            g_waitingOn = heldClear;
            continue;
        }
        paintBox(from, to, x, y, box, rows, opacity, held);
        cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    }
    return true;
}

} // namespace rt::detail
