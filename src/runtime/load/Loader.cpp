/*
 * Turns bytes, fetched by address or handed in, into display content chosen by their leading
 * signature. load() and loadBytes() both close and unload first, and both end in build(), which
 * calls makePicture() or makePackage() and then reports COMPLETE or IO_ERROR. The counter
 * generation_ and the flag loading_ decide whether a posted build still counts.
 */
#include "runtime/load/Loader.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/host/Host.h"
#include "runtime/load/DataLoader.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageContent.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/ProgressEvent.h"

namespace rt {
namespace {

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t zipSignature[] = {'P', 'K'};

template <std::size_t N>
bool startsWith(const Bytes& bytes, const std::uint8_t (&signature)[N]) {
    // The size is tested first, so bytes shorter than the signature are not read past their end.
    return bytes.size() >= N && std::memcmp(bytes.data(), signature, N) == 0;
}

} // namespace

Loader::Loader() = default;

Loader::~Loader() = default;

void Loader::load(const std::string& address) {
    close();
    unload();
    url_ = address;
    loading_ = true;
    startLoad(address, PackageLimits{}.maxPackageBytes);
}

void Loader::loadBytes(Bytes bytes, std::string name) {
    close();
    unload();
    loading_ = true;
    setByteCounts(bytes.size(), bytes.size());
    // A close() or a newer load raises the counter before the posted task runs, say from 5 to 6,
    // and the task that captured 5 then does nothing.
    std::uint64_t generation = ++generation_;
    // Copies of the task share one buffer instead of copying the bytes.
    auto data = std::make_shared<Bytes>(std::move(bytes));
    Host::current().scheduler().post(Scheduler::Task::fn(this, [this, generation, data, name] {
                                         if (generation == generation_ && loading_)
                                             build(*data, name.empty() ? "the given bytes" : name);
                                     }).strong());
}

void Loader::close() {
    stopLoad();
    loading_ = false;
    ++generation_;
}

void Loader::unload() {
    if (package_)
        PackageDomain::remove(package_.get());
    package_ = nullptr;
    content_ = nullptr;
    kind_ = Kind::None;
}

void Loader::dispose() {
    // Closing first keeps a posted build from making new content after disposal.
    close();
    unload();
    EventDispatcher::dispose();
}

void Loader::bytesArrived(Bytes bytes) {
    build(bytes, url_);
}

void Loader::loadFailed(ErrorEvent& event) {
    loading_ = false;
    dispatchEvent(event.clone());
}

void Loader::build(const Bytes& bytes, const std::string& name) {
    try {
        if (startsWith(bytes, pngSignature))
            makePicture(bytes, name);
        else if (startsWith(bytes, zipSignature))
            makePackage(bytes, name);
        else
            throw std::runtime_error(fmt::format("{} is neither a PNG picture nor a package", name));
    } catch (const std::exception& e) {
        // Cleared before the event goes out, so that a listener sees the load as over and may
        // start the next one at once.
        loading_ = false;
        dispatchEvent(make<IOErrorEvent>(e.what()));
        return;
    }
    loading_ = false;
    dispatch(Event::COMPLETE);
}

void Loader::makePicture(const Bytes& bytes, const std::string& name) {
    Ref<BitmapData> picture;
    try {
        picture = BitmapData::decodePng(bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{} is not a picture that can be shown: {}", name, e.what()));
    }
    content_ = make<Bitmap>(picture);
    kind_ = Kind::Picture;
}

// Takes the bytes by value because the package keeps them for as long as its archive is open,
// while build() only borrows them.
void Loader::makePackage(Bytes bytes, const std::string& name) {
    Ref<Package> package = Package::read(std::move(bytes), name);
    // Found now, a damaged package fails its load, which its loader reports with the file's name;
    // found at a symbol's first use, it would surface wherever that use happens to be.
    package->verify();
    // The members are set only after verify() has passed, so a damaged package leaves the loader
    // as empty as unload() made it.
    content_ = make<PackageContent>(package);
    package_ = package;
    kind_ = Kind::Package;
    if (sharesSymbols_)
        PackageDomain::add(package);
}

} // namespace rt
