// Feeds the package reader anything at all, and asks the package that it reads for every symbol
// it names: the manifest, the byte symbols and the pictures.

#include <cstddef>
#include <cstdint>

#include "runtime/display/BitmapData.h"
#include "runtime/load/Package.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    // Bounds well below the real ones, so that the fuzzer meets them rather than the memory.
    const rt::PackageLimits limits{.maxPackageBytes = 1u << 20,
                                   .maxEntries = 256,
                                   .maxEntryBytes = 4u << 20,
                                   .maxTotalBytes = 16u << 20,
                                   .ratioFloorBytes = 64u << 10,
                                   .maxManifestBytes = 64u << 10};
    rt::Ref<rt::Package> package;
    try {
        package = rt::Package::read(rt::Bytes(data, data + size), "fuzz.pkg", limits);
    } catch (const rt::PackageError&) {
        return 0;
    }
    for (const std::string& name : package->symbolNames()) {
        try {
            if (package->symbolKind(name) == rt::SymbolKind::Bitmap)
                package->bitmapData(name);
            else
                package->bytes(name);
        } catch (const rt::PackageError&) {
        }
    }
    try {
        package->root();
    } catch (const rt::PackageError&) {
    }
    package->dispose();
    return 0;
}
