#pragma once
// The packages loaded so far, in the order they were loaded: once a package is in, its symbols
// can be reached by name from anywhere. When two packages hold a name, the one loaded first wins.
// Unloading takes a package out again.

#include <cstddef>
#include <string_view>

#include "runtime/load/Package.h"

namespace rt {

class PackageDomain {
public:
    /// Appends the package; adding one that is in already changes nothing, and one of the same
    /// name (the same address loaded again) takes the place of the one before.
    static void add(const Ref<Package>& package);
    static void remove(const Package* package);
    static bool contains(const Package* package);
    static void clear();
    static std::size_t size();

    /// The first package, in load order, that holds the symbol; empty when none does.
    static Ref<Package> find(std::string_view symbol);
    static bool hasSymbol(std::string_view symbol);
    /// The symbol's bytes from the first package that holds it; throws PackageError when none does.
    static Bytes bytes(std::string_view symbol);
    static Ref<BitmapData> bitmapData(std::string_view symbol);
};

} // namespace rt
