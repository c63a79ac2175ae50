#pragma once
// A package of content: a zip of a manifest, PNG pictures and byte symbols, each symbol reached by
// its name. It holds data only, never code. Pictures are decoded on first use.
//
// The manifest is the entry "manifest.xml":
//     <package format="1" root="BSIceAni">
//         <symbol name="BSIceAni" kind="bytes" entry="symbols/0.bin"/>
//         <symbol name="Bmpd_1_2_9000000" kind="bitmap" entry="symbols/1.png"/>
//     </package>
// `root` is optional and names a bytes symbol: what the package stands for as a whole (an
// animation's document, say). Reading refuses what could hurt: too many entries, an entry or a
// whole too large once inflated, an entry that inflates far more than data does (a zip bomb),
// encryption, and a manifest that names what is not there.

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace rt {

class BitmapData;

/// A package that cannot be read, or a symbol that it does not hold.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How much a package may ask of a reader.
struct PackageLimits {
    std::size_t maxPackageBytes = 256u << 20;
    std::size_t maxEntries = 20000;
    std::size_t maxEntryBytes = 64u << 20;
    std::size_t maxTotalBytes = 1024u << 20;
    /// Inflated size over stored size, checked for entries larger than ratioFloorBytes.
    double maxInflationRatio = 100;
    std::size_t ratioFloorBytes = 1u << 20;
    std::size_t maxManifestBytes = 4u << 20;
    std::size_t maxNameLength = 512;
};

enum class SymbolKind { Bitmap, Bytes };

class Package : public Object {
public:
    static constexpr const char* manifestEntry = "manifest.xml";
    static constexpr int manifestFormat = 1;

    /// Reads a package from its bytes; `name` (its address, say) appears in messages. Throws
    /// PackageError with a readable reason.
    static Ref<Package> read(Bytes zip, std::string name = {}, const PackageLimits& limits = {});

    Package(std::string name, const PackageLimits& limits);
    ~Package() override;

    const std::string& name() const { return name_; }
    bool hasSymbol(std::string_view symbol) const;
    std::optional<SymbolKind> symbolKind(std::string_view symbol) const;
    /// In the order of the manifest.
    const std::vector<std::string>& symbolNames() const { return names_; }

    /// The data of a bytes symbol; throws PackageError for a symbol that is missing or a picture.
    Bytes bytes(std::string_view symbol) const;
    /// The stored PNG data of a bitmap symbol.
    Bytes bitmapBytes(std::string_view symbol) const;
    /// The picture, decoded on first use and shared while anybody holds it; decoded anew once it
    /// was freed or disposed. Throws PackageError for a symbol that is missing or not a picture
    /// (and for a picture that does not decode).
    Ref<BitmapData> bitmapData(std::string_view symbol);
    /// A picture of one's own, decoded now, shared with nobody.
    Ref<BitmapData> createBitmapData(std::string_view symbol) const;
    /// A picture of one's own whose header is read now and whose pixels are decoded when they are
    /// first read or drawn (BitmapData::decodePngOnFirstUse). Throws as createBitmapData does for
    /// a symbol that is missing or not a picture, and for a header that is not a picture's.
    Ref<BitmapData> createBitmapDataOnFirstUse(std::string_view symbol) const;

    /// Reads every entry once, so that damage anywhere in the archive (an entry whose checksum
    /// fails, a picture that is not PNG data) is found now rather than on the symbol's first use.
    /// Throws PackageError naming the entry and why; pictures are still decoded only when used.
    void verify() const;

    const std::optional<std::string>& rootName() const { return root_; }
    /// The data of the root symbol, if the package names one.
    std::optional<Bytes> root() const;

    /// Lets go of the archive; the package answers nothing after this.
    void dispose() override;
    std::string describe() const override;

private:
    struct Archive;
    struct Symbol {
        SymbolKind kind;
        std::uint64_t entry;
    };
    void open(Bytes zip);
    void checkEntries();
    void readManifest();
    void addSymbol(std::string name, std::string_view kind, std::string_view entry);
    const Symbol& symbol(std::string_view name, SymbolKind kind) const;
    Bytes readEntry(std::uint64_t entry) const;

    std::string name_;
    PackageLimits limits_;
    std::unique_ptr<Archive> archive_;
    std::unordered_map<std::string, Symbol> symbols_;
    std::vector<std::string> names_;
    std::optional<std::string> root_;
    std::unordered_map<std::string, Weak<BitmapData>> pictures_;
};

} // namespace rt
