#pragma once
// The bounds that the AMF readers keep, so that hostile bytes can exhaust neither the stack nor
// the memory, and the budget that counts against them while one value (or one packet) is read.
// The writers keep the bound on depth alone, so that a deep structure cannot exhaust the stack.

#include <cstddef>
#include <string_view>

namespace rt {

struct AmfLimits {
    /// Arrays, objects, vectors and dictionaries inside one another.
    std::size_t maxDepth = 64;
    /// Values read in all.
    std::size_t maxElements = std::size_t(1) << 24;
    /// Bytes of strings and XML produced in all, each use of a reference counted again: a short
    /// input could otherwise copy one long string a million times.
    std::size_t maxTextBytes = std::size_t(256) << 20;
};

class AmfBudget {
public:
    explicit AmfBudget(const AmfLimits& limits = {}) : limits_(limits) {}

    const AmfLimits& limits() const { return limits_; }
    void countElement();
    void countText(std::size_t bytes);
    /// Throws unless `count` items of at least `itemBytes` each fit in the `remaining` bytes:
    /// checked before anything is allocated for them.
    static void checkCount(std::size_t count, std::size_t itemBytes, std::size_t remaining,
                           std::string_view what);

    /// One level deeper for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(AmfBudget& budget);
        ~Nesting() { --budget_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        AmfBudget& budget_;
    };

private:
    AmfLimits limits_;
    std::size_t depth_ = 0;
    std::size_t elements_ = 0;
    std::size_t textBytes_ = 0;
};

} // namespace rt
