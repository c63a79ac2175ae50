/*
 * Holds the name and size checks that storages share; each one returns quietly or throws a
 * StorageError that quotes the name.
 */
#include "runtime/store/Storage.h"

#include <fmt/format.h>

namespace rt {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

void checkSegment(std::string_view segment, std::string_view name) {
    // Only these exact segments are refused: "..." and ".a" pass, since they name nothing above
    // the folder.
    if (segment.empty() || segment == "." || segment == "..")
        throw StorageError(fmt::format("the storage name \"{}\" has an empty, \".\" or \"..\" part", name));
}

} // namespace

Storage::~Storage() = default;

void Storage::checkName(std::string_view name) {
    if (name.empty())
        throw StorageError("a storage name is empty");
    if (name.size() > maxNameLength)
        throw StorageError(fmt::format("the storage name \"{}...\" is longer than {} characters",
                                       name.substr(0, 40), maxNameLength));
    for (char c : name) {
        if (c != '/' && !isNameCharacter(c))
            throw StorageError(
                fmt::format("the storage name \"{}\" holds a character other than letters, digits, "
                            "'_', '-', '.' and '/'",
                            name));
    }
    // Walks the segments between slashes: "ab/c" checks "ab" from 0, then "c" from 3. A leading,
    // trailing or doubled slash yields an empty segment and throws, which also rules out absolute
    // paths.
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        checkSegment(
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start),
            name);
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
}

void Storage::checkSize(std::size_t bytes, std::string_view name) {
    // A blob of exactly maxBlobBytes, 16777216, is still accepted.
    if (bytes > maxBlobBytes)
        throw StorageError(fmt::format("the blob \"{}\" has {} bytes, more than the {} a storage keeps", name,
                                       bytes, maxBlobBytes));
}

} // namespace rt
