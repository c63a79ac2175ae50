#pragma once
// Where the addresses that come from data may lead: files below the content folder, or documents
// on the one http(s) site that the configuration names. Everything else (a "..", an absolute path,
// another scheme or host) is refused with a SecurityError. A query ("?version=1.0.1") means
// nothing to a file and is dropped there; it is kept for http.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

/// An address that leads outside the content.
class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where one address resolved to.
struct ContentAddress {
    enum class Kind { File, Http };
    Kind kind = Kind::File;
    std::filesystem::path file; // for a file
    std::string url;            // for http, with its query
    bool isHttp() const { return kind == Kind::Http; }
    /// The file or the URL, for messages.
    std::string describe() const;
};

class ContentRoot {
public:
    /// The working folder, with no site.
    ContentRoot();
    /// Relative addresses resolve below the folder; absolute http(s) addresses only below the site
    /// ("http://host:port/path/"), which may be empty for none. Throws std::invalid_argument for
    /// a site that is not an http(s) URL.
    explicit ContentRoot(std::filesystem::path folder, std::string site = {});
    /// Relative addresses resolve on the site as well: content that is served rather than installed.
    static ContentRoot served(std::string site);

    /// Throws SecurityError for an address that leads outside, or an empty one.
    ContentAddress resolve(std::string_view address) const;

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& site() const { return site_; }

    /// The root that loaders use; set once by the program at start-up (and by tests).
    static const ContentRoot& current();
    static void setCurrent(ContentRoot root);

private:
    ContentAddress resolveRelative(std::string_view address) const;
    ContentAddress resolveOnSite(std::string_view address) const;

    std::filesystem::path folder_;
    std::string site_;
    bool servedOnly_ = false;
};

} // namespace rt
