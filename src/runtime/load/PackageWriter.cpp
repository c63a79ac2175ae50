/*
 * Gathers named symbols and writes them as a zip in memory, with a manifest that leads from each
 * name to its entry. write() runs check(), then manifest(), then hands all entries to writeZip(),
 * which passes them through a ZipOutput. The manifest and the archive agree because both take
 * entry names from entryName() with the same index into entries_.
 */
#include "runtime/load/PackageWriter.h"

#include <zip.h>

#include <ctime>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include <fmt/format.h>

#include "runtime/display/BitmapData.h"
#include "runtime/load/ZipOpenLock.h"

namespace rt {
namespace {

/// Every entry carries this time, so that equal packages are equal bytes.
constexpr std::time_t entryTime = 946684800; // 2000-01-01

// Index 1 gives symbols/1.png for a bitmap and symbols/1.bin for bytes. The symbol's own name
// stays in the manifest, so its characters need not suit a file name.
std::string entryName(std::size_t index, SymbolKind kind) {
    return fmt::format("symbols/{}.{}", index, kind == SymbolKind::Bitmap ? "png" : "bin");
}

/// Frees what it holds unless it was handed to the archive.
struct OwnedSource {
    zip_source_t* source;
    ~OwnedSource() {
        if (source)
            zip_source_free(source);
    }
};

// Builds one archive: construct it, add() the entries, then call finish() once. Destroying it
// earlier discards what was added.
class ZipOutput {
public:
    ZipOutput() {
        zip_error_init(&error_);
        buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
        if (!buffer_)
            fail("cannot make the package buffer");
        // The archive gives up its reference to the buffer when it closes; this extra one lets
        // finish() read the result afterwards.
        zip_source_keep(buffer_);
        {
            std::lock_guard<std::mutex> opening(zipOpenLock());
            zip_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error_);
        }
        if (!zip_)
            fail("cannot start the package");
    }
    ~ZipOutput() {
        // Still set only when finish() did not get as far as closing the archive.
        if (zip_)
            zip_discard(zip_);
        if (buffer_)
            zip_source_free(buffer_);
        zip_error_fini(&error_);
    }
    ZipOutput(const ZipOutput&) = delete;
    ZipOutput& operator=(const ZipOutput&) = delete;

    /// The data must live until finish().
    void add(const std::string& name, const Bytes& data, bool compress) {
        // libzip takes just a pointer here and reads the data when the archive is closed.
        OwnedSource source{zip_source_buffer(zip_, data.data(), data.size(), 0)};
        if (!source.source)
            fail("cannot add " + name);
        zip_int64_t index = zip_file_add(zip_, name.c_str(), source.source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            fail("cannot add " + name);
        // The archive owns the source once it was added, so the guard must let go or it would be
        // freed twice.
        source.source = nullptr;
        auto i = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(zip_, i, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? 9 : 0);
        zip_file_set_mtime(zip_, i, entryTime, 0);
    }

    Bytes finish() {
        // The entries are compressed and written here. Success frees the archive, hence the null
        // pointer below; failure leaves it open, so that fail() can still ask it for the reason.
        if (zip_close(zip_) != 0)
            fail("cannot write the package");
        zip_ = nullptr;
        Bytes out;
        if (zip_source_open(buffer_) != 0)
            fail("cannot read the package back");
        // The position at the end of the buffer is its size.
        zip_source_seek(buffer_, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(buffer_);
        zip_source_seek(buffer_, 0, SEEK_SET);
        out.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        zip_int64_t read = out.empty() ? 0 : zip_source_read(buffer_, out.data(), out.size());
        zip_source_close(buffer_);
        // A short read fails here, and so does a negative size, for which nothing was read and
        // read is 0.
        if (read != size)
            fail("cannot read the package back");
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        // An open archive keeps its own error; before it opens and after it closes, error_ is
        // used.
        std::string why = zip_ ? zip_strerror(zip_) : zip_error_strerror(&error_);
        throw PackageError(what + ": " + why);
    }
    zip_error_t error_;
    zip_source_t* buffer_ = nullptr;
    zip_t* zip_ = nullptr;
};

} // namespace

void PackageWriter::addBytes(std::string name, Bytes data) {
    entries_.push_back({std::move(name), SymbolKind::Bytes, std::move(data)});
}

void PackageWriter::addBitmap(std::string name, Bytes png) {
    entries_.push_back({std::move(name), SymbolKind::Bitmap, std::move(png)});
}

void PackageWriter::addBitmap(std::string name, const BitmapData& picture) {
    addBitmap(std::move(name), picture.encodePng());
}

// Refuses empty names, repeated names and a root that is not a bytes symbol, all of which
// Package::read() would refuse as well.
void PackageWriter::check() const {
    // The views point into entries_, which does not change while the set is in use.
    std::set<std::string_view> names;
    for (const auto& e : entries_) {
        if (e.name.empty())
            throw PackageError("a package symbol needs a name");
        if (!names.insert(e.name).second)
            throw PackageError(fmt::format("the symbol \"{}\" is given twice", e.name));
    }
    if (root_) {
        bool found = std::any_of(entries_.begin(), entries_.end(), [this](const Entry& e) {
            return e.name == *root_ && e.kind == SymbolKind::Bytes;
        });
        if (!found)
            throw PackageError(fmt::format("the root \"{}\" is not a bytes symbol of the package", *root_));
    }
}

std::string PackageWriter::manifest() const {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node package = doc.append_child("package");
    package.append_attribute("format") = Package::manifestFormat;
    if (root_)
        package.append_attribute("root") = root_->c_str();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        pugi::xml_node symbol = package.append_child("symbol");
        symbol.append_attribute("name") = entries_[i].name.c_str();
        symbol.append_attribute("kind") = entries_[i].kind == SymbolKind::Bitmap ? "bitmap" : "bytes";
        // pugixml copies the text, so the temporary string may end with this statement.
        symbol.append_attribute("entry") = entryName(i, entries_[i].kind).c_str();
    }
    std::ostringstream out;
    doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

Bytes PackageWriter::write() const {
    check();
    std::string text = manifest();
    std::vector<ZipEntry> zipEntries;
    // Package finds the manifest by its name, so its place in the archive is free.
    zipEntries.push_back({Package::manifestEntry, Bytes(text.begin(), text.end()), true});
    // Bytes are deflated, while pictures are stored as they are, since PNG data is already
    // compressed.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        zipEntries.push_back(
            {entryName(i, entries_[i].kind), entries_[i].data, entries_[i].kind == SymbolKind::Bytes});
    return writeZip(zipEntries);
}

// The caller's entries outlive finish(), as add() requires of their data.
Bytes PackageWriter::writeZip(const std::vector<ZipEntry>& entries) {
    ZipOutput zip;
    for (const auto& entry : entries)
        zip.add(entry.name, entry.data, entry.compress);
    return zip.finish();
}

} // namespace rt
