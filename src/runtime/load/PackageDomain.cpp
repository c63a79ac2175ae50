/*
 * Keeps one list of packages for the whole process and answers symbol lookups from it in list
 * order. The lookups share find(), and bytes() and bitmapData() go through holderOf(), which turns
 * a miss into a PackageError. The list holds strong references, so a package stays alive at least
 * until it is removed, replaced or cleared.
 */
#include "runtime/load/PackageDomain.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "runtime/display/BitmapData.h"

namespace rt {
namespace {

// Made on the first call, so it exists whenever the domain is used, even during static
// initialisation.
std::vector<Ref<Package>>& packages() {
    static std::vector<Ref<Package>> loaded;
    return loaded;
}

Ref<Package> holderOf(std::string_view symbol) {
    Ref<Package> found = PackageDomain::find(symbol);
    if (!found)
        throw PackageError(fmt::format("no loaded package holds the symbol \"{}\"", symbol));
    return found;
}

} // namespace

void PackageDomain::add(const Ref<Package>& package) {
    if (!package || contains(package.get()))
        return;
    // The same file loaded again (each module loads its package anew after a game reset) takes
    // the place of the copy before, so that the domain does not grow with every load.
    auto& list = packages();
    if (!package->name().empty())
        for (auto& loaded : list)
            if (loaded->name() == package->name()) {
                // The new copy takes over the old one's position and so its rank: replacing the
                // first of three packages leaves the new one first in lookups.
                loaded = package;
                return;
            }
    list.push_back(package);
}

void PackageDomain::remove(const Package* package) {
    auto& list = packages();
    // A package that is not in the list changes nothing, as when a newer copy of the same name has
    // already replaced it.
    list.erase(std::remove(list.begin(), list.end(), package), list.end());
}

bool PackageDomain::contains(const Package* package) {
    const auto& list = packages();
    return std::find(list.begin(), list.end(), package) != list.end();
}

void PackageDomain::clear() {
    packages().clear();
}

std::size_t PackageDomain::size() {
    return packages().size();
}

Ref<Package> PackageDomain::find(std::string_view symbol) {
    for (const auto& package : packages()) {
        // A disposed package still knows its symbols' names but can no longer read their data, so
        // the next holder is tried.
        if (!package->disposed() && package->hasSymbol(symbol))
            return package;
    }
    return nullptr;
}

bool PackageDomain::hasSymbol(std::string_view symbol) {
    return static_cast<bool>(find(symbol));
}

Bytes PackageDomain::bytes(std::string_view symbol) {
    return holderOf(symbol)->bytes(symbol);
}

Ref<BitmapData> PackageDomain::bitmapData(std::string_view symbol) {
    return holderOf(symbol)->bitmapData(symbol);
}

} // namespace rt
