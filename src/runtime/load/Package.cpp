/*
 * Reads a zip of named symbols and hands out their bytes and pictures, checking declared sizes
 * before it inflates anything. read() runs open(), checkEntries() and readManifest() in that
 * order, since the limits must hold before the manifest, the first entry to be inflated, is read.
 * The manifest fills symbols_, which leads from a name to an entry index, and names_, which keeps
 * the order. Lookups by name pass through symbol(), which checks the kind, to readEntry(), the one
 * place where data is inflated.
 */
#include "runtime/load/Package.h"

#include <algorithm>
#include <iterator>

#include <zip.h>

#include <pugixml.hpp>

#include "runtime/display/BitmapData.h"
#include "runtime/load/ZipOpenLock.h"

#include <fmt/format.h>

namespace rt {
namespace {

// Finishes the error it is given: the text is copied first, because zip_error_fini() may free the
// buffer it lies in. The caller must not finish the error again.
std::string zipMessage(zip_error_t* error) {
    std::string message = zip_error_strerror(error);
    zip_error_fini(error);
    return message;
}

// Serves calls such as zip_fclose() that return a bare code instead of filling an error object.
std::string zipMessage(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    return zipMessage(&error);
}

std::string_view kindName(SymbolKind kind) {
    return kind == SymbolKind::Bitmap ? "bitmap" : "bytes";
}

} // namespace

// Ties the open zip to the bytes behind it. The destructor's body runs before the members are
// destroyed, so the zip is let go while data still exists.
struct Package::Archive {
    Bytes data; // the archive reads from these bytes for as long as it is open
    zip_t* zip = nullptr;
    ~Archive() {
        // Discarded rather than closed, since the archive is only read and there is nothing to
        // write back.
        if (zip)
            zip_discard(zip);
    }
};

Package::Package(std::string name, const PackageLimits& limits)
    : name_(name.empty() ? std::string("a package") : std::move(name)), limits_(limits) {}

Package::~Package() = default;

// A throw from any step drops the half-built package, so a caller gets one whose limits and
// manifest were checked, or none.
Ref<Package> Package::read(Bytes zip, std::string name, const PackageLimits& limits) {
    auto package = make<Package>(std::move(name), limits);
    package->open(std::move(zip));
    package->checkEntries();
    package->readManifest();
    return package;
}

void Package::open(Bytes zip) {
    // Tested before libzip sees the bytes. The default limit, 256u << 20, is 268435456 bytes, and
    // a package of exactly that size still passes.
    if (zip.size() > limits_.maxPackageBytes)
        throw PackageError(fmt::format("{} has {} bytes, more than the {} a package may have", name_,
                                       zip.size(), limits_.maxPackageBytes));
    archive_ = std::make_unique<Archive>();
    // The bytes must be in their final place before the source is made, because the source points
    // at them and does not copy them.
    archive_->data = std::move(zip);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which archive_ owns.
    zip_source_t* source = zip_source_buffer_create(archive_->data.data(), archive_->data.size(), 0, &error);
    if (!source)
        throw PackageError(fmt::format("{} cannot be read: {}", name_, zipMessage(&error)));
    {
        // Only the opening is under the lock, which PackageWriter takes for its own opening as
        // well.
        std::lock_guard<std::mutex> opening(zipOpenLock());
        // ZIP_CHECKCONS has libzip compare the central directory with the entries' local headers,
        // so an archive that contradicts itself fails here.
        archive_->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    }
    if (!archive_->zip) {
        // After a failed open the source still belongs to the caller; after a successful one the
        // archive frees it.
        zip_source_free(source);
        throw PackageError(fmt::format("{} is not a package: {}", name_, zipMessage(&error)));
    }
    zip_error_fini(&error);
}

void Package::checkEntries() {
    zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits_.maxEntries)
        throw PackageError(fmt::format("{} has {} entries, more than the {} a package may have", name_, count,
                                       limits_.maxEntries));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw PackageError(fmt::format("{} has an unreadable entry {}", name_, i));
        // Used in messages only; an entry without a name goes by its index, such as #3.
        std::string entry = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : fmt::format("#{}", i);
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw PackageError(fmt::format("{}: the entry {} is encrypted", name_, entry));
        if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE &&
            st.comp_method != ZIP_CM_DEFLATE)
            throw PackageError(
                fmt::format("{}: the entry {} is compressed in a way packages do not use", name_, entry));
        // Without both sizes, neither the limits nor the ratio below could be checked.
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            throw PackageError(fmt::format("{}: the entry {} does not say its size", name_, entry));
        if (st.size > limits_.maxEntryBytes)
            throw PackageError(fmt::format("{}: the entry {} inflates to {} bytes, more than the {} allowed",
                                           name_, entry, st.size, limits_.maxEntryBytes));
        // Multiplying rather than dividing copes with a stored size of 0, which is then refused.
        // With the default limits, 10 MiB stored in 50 KiB is a ratio of about 205 and is refused,
        // while an entry of 1 MiB or less passes at any ratio.
        if (st.size > limits_.ratioFloorBytes &&
            static_cast<double>(st.size) > limits_.maxInflationRatio * static_cast<double>(st.comp_size))
            throw PackageError(fmt::format("{}: the entry {} inflates {:.0f} times, more than data ever does",
                                           name_, entry,
                                           static_cast<double>(st.size) / std::max<double>(1, st.comp_size)));
        // Entries that fit one by one may still be too much together: by default, 17 entries of 64
        // MiB make 1088 MiB, over the 1024 MiB allowed. Testing after each addition stops at the
        // entry that crosses the limit.
        total += st.size;
        if (total > limits_.maxTotalBytes)
            throw PackageError(
                fmt::format("{} inflates to more than the {} bytes allowed", name_, limits_.maxTotalBytes));
    }
}

Bytes Package::readEntry(std::uint64_t entry) const {
    // dispose() drops the archive, so a later read ends here instead of using a null pointer.
    if (!archive_)
        throw PackageError(fmt::format("{} was disposed", name_));
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_->zip, entry, 0, &st) != 0)
        throw PackageError(fmt::format("{} has no entry {}", name_, entry));
    zip_file_t* file = zip_fopen_index(archive_->zip, entry, 0);
    if (!file)
        throw PackageError(
            fmt::format("{}: {} cannot be opened: {}", name_, st.name, zip_strerror(archive_->zip)));
    // The declared size was checked against the limits; the data is not trusted to keep to it.
    Bytes data(static_cast<std::size_t>(st.size) + 1);
    // The buffer is one byte larger than the declared size, which tells an overlong entry from an
    // exact one. For 10 declared bytes, done ends at 10 when the entry keeps its word, at 11 when
    // more data follows, and below 10 when the data stops early.
    std::size_t done = 0;
    // zip_fread() may give less than was asked for, so it is called until the buffer is full or
    // the data ends.
    while (done < data.size()) {
        zip_int64_t n = zip_fread(file, data.data() + done, data.size() - done);
        if (n < 0) {
            // Copied before zip_fclose(), which frees the file that the message belongs to.
            std::string why = zip_file_strerror(file);
            zip_fclose(file);
            throw PackageError(fmt::format("{}: {} is damaged: {}", name_, st.name, why));
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Closed before either check can throw, so the file is not leaked; its code is looked at after
    // the length.
    int closed = zip_fclose(file);
    if (done != st.size)
        throw PackageError(fmt::format("{}: {} holds {} bytes where it declares {}", name_, st.name,
                                       done > st.size ? "more" : std::to_string(done), st.size));
    if (closed != 0)
        throw PackageError(fmt::format("{}: {} is damaged: {}", name_, st.name, zipMessage(closed)));
    // Cuts off the spare byte.
    data.resize(done);
    return data;
}

void Package::readManifest() {
    zip_int64_t index = zip_name_locate(archive_->zip, manifestEntry, 0);
    if (index < 0)
        throw PackageError(fmt::format("{} has no {}", name_, manifestEntry));
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(index), 0, &st);
    // The manifest has a tighter limit of its own, by default 4 MiB against 64 MiB for other
    // entries, tested before it is inflated and parsed.
    if (st.size > limits_.maxManifestBytes)
        throw PackageError(
            fmt::format("{}: the manifest is larger than {} bytes", name_, limits_.maxManifestBytes));
    Bytes text = readEntry(static_cast<std::uint64_t>(index));

    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed)
        throw PackageError(fmt::format("{}: the manifest is not well-formed XML ({} at byte {})", name_,
                                       parsed.description(), parsed.offset));
    pugi::xml_node package = doc.child("package");
    if (!package)
        throw PackageError(fmt::format("{}: the manifest has no <package> element", name_));
    // A missing or non-numeric format reads as 0 and is refused like a wrong one.
    int format = package.attribute("format").as_int(0);
    if (format != manifestFormat)
        throw PackageError(fmt::format("{}: the manifest is of format {}, not {}", name_,
                                       package.attribute("format").value(), manifestFormat));
    for (pugi::xml_node node : package.children("symbol"))
        addSymbol(node.attribute("name").value(), node.attribute("kind").value(),
                  node.attribute("entry").value());
    // Comes after the symbols, since the root must be found among them. An attribute that is
    // present but empty fails too, because no symbol has an empty name.
    if (pugi::xml_attribute root = package.attribute("root")) {
        std::string rootName = root.value();
        auto found = symbols_.find(rootName);
        if (found == symbols_.end() || found->second.kind != SymbolKind::Bytes)
            throw PackageError(
                fmt::format("{}: the root \"{}\" is not a bytes symbol of the package", name_, rootName));
        root_ = rootName;
    }
}

void Package::addSymbol(std::string name, std::string_view kind, std::string_view entry) {
    if (name.empty() || name.size() > limits_.maxNameLength)
        throw PackageError(fmt::format("{}: a symbol has an empty or overlong name", name_));
    // Without this test, emplace() would keep the first entry while names_ listed the name twice.
    if (symbols_.count(name))
        throw PackageError(fmt::format("{}: the symbol \"{}\" is listed twice", name_, name));
    SymbolKind k;
    if (kind == "bitmap")
        k = SymbolKind::Bitmap;
    else if (kind == "bytes")
        k = SymbolKind::Bytes;
    else
        throw PackageError(
            fmt::format("{}: the symbol \"{}\" is of the unknown kind \"{}\"", name_, name, kind));
    // The view need not end in a null character, so the C call gets a copy that does.
    zip_int64_t index = zip_name_locate(archive_->zip, std::string(entry).c_str(), 0);
    if (entry.empty() || index < 0)
        throw PackageError(fmt::format("{}: the symbol \"{}\" names the entry \"{}\", which is not there",
                                       name_, name, entry));
    // Keeping the index spares later reads the search by name. The name is copied here and may be
    // moved only on the next line.
    symbols_.emplace(name, Symbol{k, static_cast<std::uint64_t>(index)});
    names_.push_back(std::move(name));
}

bool Package::hasSymbol(std::string_view symbol) const {
    return symbols_.count(std::string(symbol)) != 0;
}

std::optional<SymbolKind> Package::symbolKind(std::string_view symbol) const {
    auto found = symbols_.find(std::string(symbol));
    if (found == symbols_.end())
        return std::nullopt;
    return found->second.kind;
}

// Insists on the kind, so that bytes() does not hand out a picture's data, nor bitmapBytes() that
// of a bytes symbol. The reference points into symbols_, which changes only while the manifest is
// read.
const Package::Symbol& Package::symbol(std::string_view name, SymbolKind kind) const {
    auto found = symbols_.find(std::string(name));
    if (found == symbols_.end())
        throw PackageError(fmt::format("{} holds no symbol \"{}\"", name_, name));
    if (found->second.kind != kind)
        throw PackageError(fmt::format("{}: the symbol \"{}\" is {}, not {}", name_, name,
                                       kindName(found->second.kind), kindName(kind)));
    return found->second;
}

Bytes Package::bytes(std::string_view name) const {
    return readEntry(symbol(name, SymbolKind::Bytes).entry);
}

Bytes Package::bitmapBytes(std::string_view name) const {
    return readEntry(symbol(name, SymbolKind::Bitmap).entry);
}

Ref<BitmapData> Package::createBitmapData(std::string_view name) const {
    // Outside the try block, so a missing symbol or a damaged entry keeps its own message and only
    // decoding errors are reworded.
    Bytes png = bitmapBytes(name);
    try {
        return BitmapData::decodePng(png);
    } catch (const std::exception& e) {
        throw PackageError(
            fmt::format("{}: the picture \"{}\" cannot be decoded: {}", name_, name, e.what()));
    }
}

Ref<BitmapData> Package::createBitmapDataOnFirstUse(std::string_view name) const {
    Bytes png = bitmapBytes(name);
    try {
        // Only what this call throws is reworded; an error from decoding the pixels later does not
        // pass through here.
        return BitmapData::decodePngOnFirstUse(std::move(png));
    } catch (const std::exception& e) {
        throw PackageError(
            fmt::format("{}: the picture \"{}\" cannot be decoded: {}", name_, name, e.what()));
    }
}

Ref<BitmapData> Package::bitmapData(std::string_view name) {
    // A new name gets an empty weak reference, whose lock() gives nothing, so the picture is
    // decoded below. If decoding throws, the empty reference stays and the next call tries again.
    // Being weak, the cache does not keep pictures alive.
    Weak<BitmapData>& cached = pictures_[std::string(name)];
    // Somebody may still hold a picture that was disposed, so being alive is not enough for
    // sharing it.
    if (Ref<BitmapData> shared = cached.lock(); shared && !shared->disposed())
        return shared;
    Ref<BitmapData> decoded = createBitmapData(name);
    cached = Weak<BitmapData>(decoded);
    return decoded;
}

std::optional<Bytes> Package::root() const {
    if (!root_)
        return std::nullopt;
    return bytes(*root_);
}

void Package::verify() const {
    static constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Leads from an entry back to a symbol's name for the message. When two symbols share an
    // entry, emplace() keeps the one listed first.
    std::unordered_map<std::uint64_t, const std::string*> pictures;
    for (const std::string& name : names_)
        if (const Symbol& found = symbols_.at(name); found.kind == SymbolKind::Bitmap)
            pictures.emplace(found.entry, &name);
    // Goes through the archive's entries rather than the symbols, so entries that no symbol names
    // are read as well.
    zip_int64_t count = archive_ ? zip_get_num_entries(archive_->zip, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        auto entry = static_cast<std::uint64_t>(i);
        // The read is itself the test, as readEntry() throws on damage. The data is freed at the
        // end of each round, so only one entry is held in memory at a time.
        Bytes data = readEntry(entry);
        auto picture = pictures.find(entry);
        if (picture != pictures.end() &&
            (data.size() < sizeof pngSignature ||
             !std::equal(std::begin(pngSignature), std::end(pngSignature), data.begin())))
            throw PackageError(
                fmt::format("{}: the picture \"{}\" is not PNG data", name_, *picture->second));
    }
}

void Package::dispose() {
    archive_.reset();
    pictures_.clear();
    Object::dispose();
}

std::string Package::describe() const {
    return fmt::format("[Package {} symbols={}]", name_, names_.size());
}

} // namespace rt
