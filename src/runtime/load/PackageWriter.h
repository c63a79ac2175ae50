#pragma once
// Makes a package (see Package.h) from symbols: byte symbols are deflated, PNG pictures stored as
// they are, since they are compressed already. The same symbols give the same bytes every time,
// so built content does not change when its sources did not.

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/load/Package.h"

namespace rt {

class BitmapData;

class PackageWriter {
public:
    void addBytes(std::string name, Bytes data);
    /// A picture as PNG data.
    void addBitmap(std::string name, Bytes png);
    void addBitmap(std::string name, const BitmapData& picture);
    /// The root must be one of the bytes symbols by the time the package is written.
    void setRoot(std::string name) { root_ = std::move(name); }

    /// The zip; throws PackageError for a name given twice or a root that is not a bytes symbol.
    Bytes write() const;

    /// A plain zip of the entries as given, deflated or stored: for tools and tests that need an
    /// archive whose manifest is their own (or missing).
    struct ZipEntry {
        std::string name;
        Bytes data;
        bool compress = true;
    };
    static Bytes writeZip(const std::vector<ZipEntry>& entries);

private:
    struct Entry {
        std::string name;
        SymbolKind kind;
        Bytes data;
    };
    std::string manifest() const;
    void check() const;

    std::vector<Entry> entries_;
    std::optional<std::string> root_;
};

} // namespace rt
