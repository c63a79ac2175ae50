#pragma once
// For the renderer: the pictures that filters made last, kept with what they were made from. A
// subtree drawn again as it was drawn before (a storm of equal damage numbers, each a picture of
// its own with a rim) takes the filtered pixels instead of filtering them again.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/PixelSpan.h"

namespace rt::detail {

class FilteredPictures {
public:
    /// Pixels kept in all, before and after filtering each: half a MiB of each, some dozens of
    /// damage numbers.
    static constexpr std::size_t KEPT_PIXELS = std::size_t{1} << 17;
    /// A picture larger than this is filtered each time, not kept.
    static constexpr std::size_t LARGEST_PICTURE = std::size_t{1} << 16;

    static FilteredPictures& instance();

    /// Applies the filters to the pixels in order, or takes their result from an earlier
    /// application to the same pixels.
    void apply(const std::vector<BitmapFilter>& filters, const PixelSpan& pixels);

    std::size_t kept() const { return entries_.size(); }
    void clear();

private:
    struct Entry {
        std::uint64_t hash;
        int width;
        int height;
        std::vector<BitmapFilter> filters;
        std::vector<std::uint32_t> before;
        std::vector<std::uint32_t> after;
    };
    using Entries = std::list<Entry>;

    Entries entries_;
    std::unordered_multimap<std::uint64_t, Entries::iterator> byHash_;
    std::size_t pixels_ = 0;
};

} // namespace rt::detail
