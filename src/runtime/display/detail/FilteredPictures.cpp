/*
 * Remembers filter results by the pixels they were made from and copies them back when the same
 * picture comes with the same filters. The hash only picks candidates; size, filters and every
 * pixel are then compared, so a collision costs time but not correctness. entries_ runs from the
 * most to the least recently used, and byHash_ holds iterators into it, so the two must change
 * together. No lock guards them: calls must not overlap.
 */
#include "runtime/display/detail/FilteredPictures.h"

#include <algorithm>
#include <cstring>

namespace rt::detail {
namespace {

// FNV-1a over the size and the pixels, in four lanes that take every fourth pixel of a row, so
// that the multiplications of one lane do not wait for those of the others.
std::uint64_t hashOf(const PixelSpan& pixels) {
    constexpr std::uint64_t OFFSET = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t PRIME = 0x100000001b3ULL;
    constexpr int LANES = 4;
    std::uint64_t lanes[LANES] = {OFFSET, OFFSET + 1, OFFSET + 2, OFFSET + 3};
    auto mix = [](std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * PRIME; };
    mix(lanes[0], static_cast<std::uint64_t>(pixels.width));
    mix(lanes[1], static_cast<std::uint64_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.row(y);
        int x = 0;
        for (; x + LANES <= pixels.width; x += LANES)
            for (int lane = 0; lane < LANES; ++lane)
                mix(lanes[lane], row[x + lane]);
        // The rest of a row goes to lane 0: with a width of 10, pixels 0 to 7 are spread over the
        // lanes, and 8 and 9 go here.
        for (; x < pixels.width; ++x)
            mix(lanes[0], row[x]);
    }
    std::uint64_t h = OFFSET;
    for (std::uint64_t lane : lanes)
        mix(h, lane);
    return h;
}

// The sizes must already match, since kept is read with the span's width and height. The kept copy
// has its rows packed; the span is reached through row(y).
bool samePixels(const std::vector<std::uint32_t>& kept, const PixelSpan& pixels) {
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * sizeof(std::uint32_t);
    for (int y = 0; y < pixels.height; ++y)
        if (std::memcmp(kept.data() + static_cast<std::size_t>(y) * pixels.width, pixels.row(y), rowBytes) !=
            0)
            return false;
    return true;
}

std::vector<std::uint32_t> copyOf(const PixelSpan& pixels) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.row(y), pixels.width, out.data() + static_cast<std::size_t>(y) * pixels.width);
    return out;
}

} // namespace

FilteredPictures& FilteredPictures::instance() {
    static FilteredPictures pictures;
    return pictures;
}

void FilteredPictures::apply(const std::vector<BitmapFilter>& filters, const PixelSpan& pixels) {
    const std::size_t count =
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
    if (filters.empty())
        return;
    // A picture of 256 x 256 is exactly 65536 pixels and is still kept; one more row is too much.
    if (count == 0 || count > LARGEST_PICTURE) {
        for (const BitmapFilter& f : filters)
            applyFilter(f, pixels);
        return;
    }
    std::uint64_t hash = hashOf(pixels);
    auto [first, last] = byHash_.equal_range(hash);
    for (auto found = first; found != last; ++found) {
        Entry& entry = *found->second;
        if (entry.width != pixels.width || entry.height != pixels.height || entry.filters != filters ||
            !samePixels(entry.before, pixels))
            continue;
        for (int y = 0; y < pixels.height; ++y)
            std::copy_n(entry.after.data() + static_cast<std::size_t>(y) * pixels.width, pixels.width,
                        pixels.row(y));
        // splice() moves the entry to the front without invalidating its iterator in byHash_.
        entries_.splice(entries_.begin(), entries_, found->second);
        return;
    }
    // Copied first, because the filters overwrite the pixels in place.
    std::vector<std::uint32_t> before = copyOf(pixels);
    for (const BitmapFilter& f : filters)
        applyFilter(f, pixels);
    entries_.push_front(Entry{hash, pixels.width, pixels.height, filters, std::move(before), copyOf(pixels)});
    byHash_.emplace(hash, entries_.begin());
    pixels_ += count;
    // Two entries of 65536 pixels just fit in 131072; a third of 100 makes 131172, and the oldest
    // goes. The new entry at the front survives, being at most half the limit.
    while (pixels_ > KEPT_PIXELS && !entries_.empty()) {
        Entry& oldest = entries_.back();
        auto [from, to] = byHash_.equal_range(oldest.hash);
        // Entries may share a hash, so the right one is found by its address. It must leave the
        // index before pop_back() makes its iterator invalid.
        for (auto it = from; it != to; ++it)
            if (&*it->second == &oldest) {
                byHash_.erase(it);
                break;
            }
        pixels_ -= static_cast<std::size_t>(oldest.width) * static_cast<std::size_t>(oldest.height);
        entries_.pop_back();
    }
}

void FilteredPictures::clear() {
    entries_.clear();
    byHash_.clear();
    pixels_ = 0;
}

} // namespace rt::detail
