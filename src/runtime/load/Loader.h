#pragma once
// Loads display content by address (a file below the content folder or a document of the content
// site) or from bytes: a PNG picture becomes a Bitmap of its BitmapData, a package becomes a
// PackageContent and, unless told otherwise, joins the PackageDomain so that its symbols can be
// reached by name as soon as COMPLETE is reported. It reports OPEN, PROGRESS, COMPLETE, IO_ERROR
// (also for bytes that are neither, or broken) and SECURITY_ERROR, all between frames. A loader
// that is loading holds itself.

#include <string>

#include "runtime/core/Value.h"
#include "runtime/load/BytesLoadTarget.h"

namespace rt {

class DisplayObject;
class ErrorEvent;
class Package;
class ProgressEvent;

class Loader : public BytesLoadTarget {
public:
    enum class Kind { None, Picture, Package };

    Loader();
    ~Loader() override;

    /// Starts loading; a load under way is closed and the old content unloaded first.
    void load(const std::string& address);
    /// Turns the bytes into content in a later turn; `name` appears in messages.
    void loadBytes(Bytes bytes, std::string name = {});
    /// Stops a load under way; what was loaded before stays.
    void close();
    /// Drops the content, and takes its package out of the domain. Pictures already taken from
    /// the package live on with whoever holds them.
    void unload();
    void dispose() override;

    /// Whether a loaded package joins the PackageDomain (yes by default).
    bool sharesSymbols() const { return sharesSymbols_; }
    void setSharesSymbols(bool shares) { sharesSymbols_ = shares; }

    Kind kind() const { return kind_; }
    const Ref<DisplayObject>& content() const { return content_; }
    /// The loaded package, or none for a picture.
    const Ref<Package>& package() const { return package_; }
    const std::string& url() const { return url_; }
    bool loading() const { return loading_; }

private:
    void bytesArrived(Bytes bytes) override;
    void loadFailed(ErrorEvent& event) override;
    /// Makes content of the bytes and reports COMPLETE, or IO_ERROR when they will not do.
    void build(const Bytes& bytes, const std::string& name);
    void makePicture(const Bytes& bytes, const std::string& name);
    void makePackage(Bytes bytes, const std::string& name);

    Ref<DisplayObject> content_;
    Ref<Package> package_;
    Kind kind_ = Kind::None;
    std::string url_;
    bool loading_ = false;
    bool sharesSymbols_ = true;
    std::uint64_t generation_ = 0;
};

} // namespace rt
