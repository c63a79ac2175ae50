/*
 * Turns an address into a file path or an http(s) URL, or throws SecurityError. resolve() checks
 * length and characters, then chooses by scheme: http(s) goes to resolveOnSite(), an address
 * without a scheme to resolveRelative(), and other schemes are refused. Both routes judge the
 * percent-decoded segments that safeSegments() returns. A file path is built from those segments,
 * whereas a URL keeps the address's own spelling. The root that loaders share is a single
 * function-local object.
 */
#include "runtime/load/ContentRoot.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace rt {
namespace {

constexpr std::size_t longestAddress = 4096;

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// "%41" becomes "A"; a broken escape is refused, since it cannot be read one way only.
std::string percentDecoded(std::string_view s, std::string_view address) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside s: in "%41" i + 2 is 2 and the size 3, which passes, while a
        // final "%4" leaves -1 here and is refused.
        int high = i + 2 < s.size() ? hexValue(s[i + 1]) : -1;
        int low = i + 2 < s.size() ? hexValue(s[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw SecurityError(fmt::format("the address \"{}\" holds a broken %-escape", address));
        // For "%41" this is 4 * 16 + 1 = 65, an 'A'. The result is not scanned again, so "%2541"
        // yields "%41".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

struct SplitUrl {
    std::string_view path;
    std::string_view query; // with its '?', or empty
};

/// Drops a fragment and splits off the query.
SplitUrl splitQuery(std::string_view address) {
    // The fragment goes first, so that a '?' inside it is not taken for a query: "a#b?c" leaves
    // just "a".
    address = address.substr(0, address.find('#'));
    std::size_t question = address.find('?');
    if (question == std::string_view::npos)
        return {address, {}};
    return {address.substr(0, question), address.substr(question)};
}

void refuseUnsafeCharacters(std::string_view s, std::string_view address) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fall below 0x20.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F || c == '\\')
            throw SecurityError(
                fmt::format("the address \"{}\" holds a control character or a backslash", address));
    }
}

/// The path's segments without empty and "." ones; ".." in any spelling is refused.
std::vector<std::string> safeSegments(std::string_view path, std::string_view address) {
    // Decoding comes before splitting, so "%2e%2e" is seen as ".." and "%2F" as a separator.
    std::string decoded = percentDecoded(path, address);
    // resolve() checks the address as written; an escaped backslash such as "%5C" shows only now.
    refuseUnsafeCharacters(decoded, address);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= decoded.size()) {
        std::size_t slash = decoded.find('/', start);
        std::string segment =
            decoded.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..")
            throw SecurityError(
                fmt::format("the address \"{}\" climbs out of the content with \"..\"", address));
        if (!segment.empty() && segment != ".")
            segments.push_back(std::move(segment));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return segments;
}

/// The scheme of an address ("http"), or nothing when it has none.
std::optional<std::string> schemeOf(std::string_view address) {
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    std::size_t firstSlash = address.find('/');
    if (firstSlash != std::string_view::npos && firstSlash < colon)
        return std::nullopt; // "a/b:c" is a relative path
    // A '?' before the colon also rules out a scheme: "a?t=1:2" is a relative address with a
    // query.
    for (char c : address.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return lower(address.substr(0, colon));
}

struct Origin {
    std::string scheme;
    std::string authority; // host[:port], lower case, with the default port dropped
    std::string path;      // from the first '/' on
};

std::optional<Origin> parseHttp(std::string_view url) {
    auto scheme = schemeOf(url);
    if (!scheme || (*scheme != "http" && *scheme != "https"))
        return std::nullopt;
    // Lowering the case kept the length, so the scheme's size fits the original text; the 1 is for
    // the colon.
    std::string_view rest = url.substr(scheme->size() + 1);
    if (rest.substr(0, 2) != "//")
        return std::nullopt;
    rest.remove_prefix(2);
    // A query or fragment may follow the host directly, so '/' is not the only end of the
    // authority.
    std::size_t slash = rest.find_first_of("/?#");
    std::string authority = lower(rest.substr(0, slash));
    if (authority.empty() || authority.find('@') != std::string::npos)
        return std::nullopt;
    std::string defaultPort = *scheme == "http" ? ":80" : ":443";
    if (authority.size() > defaultPort.size() &&
        authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
        authority.resize(authority.size() - defaultPort.size());
    std::string path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (path.empty() || path[0] != '/')
        path.insert(path.begin(), '/');
    return Origin{*scheme, authority, path};
}

std::string joined(const std::vector<std::string>& segments) {
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty())
            out += '/';
        out += s;
    }
    return out;
}

std::string siteWithSlash(std::string site) {
    // resolveRelative() appends paths to the site directly and relies on this final slash.
    if (!site.empty() && site.back() != '/')
        site += '/';
    return site;
}

ContentRoot& currentRoot() {
    // Built on first use, from the working folder of that moment.
    static ContentRoot root;
    return root;
}

} // namespace

std::string ContentAddress::describe() const {
    return isHttp() ? url : file.string();
}

ContentRoot::ContentRoot() : folder_(std::filesystem::current_path()) {}

ContentRoot::ContentRoot(std::filesystem::path folder, std::string site)
    : folder_(std::move(folder)), site_(siteWithSlash(std::move(site))) {
    if (!site_.empty() && !parseHttp(site_))
        throw std::invalid_argument(fmt::format("the content site \"{}\" is not an http(s) address", site_));
}

ContentRoot ContentRoot::served(std::string site) {
    ContentRoot root({}, std::move(site));
    // The constructor accepts an empty site as "none", so that case has to be caught here.
    if (root.site_.empty())
        throw std::invalid_argument("served content needs a site");
    root.servedOnly_ = true;
    return root;
}

ContentAddress ContentRoot::resolve(std::string_view address) const {
    if (address.empty())
        throw SecurityError("an empty address leads nowhere");
    if (address.size() > longestAddress)
        throw SecurityError(fmt::format("the address \"{}...\" is too long", address.substr(0, 60)));
    refuseUnsafeCharacters(address, address);
    if (auto scheme = schemeOf(address)) {
        if (*scheme == "http" || *scheme == "https")
            return resolveOnSite(address);
        throw SecurityError(fmt::format("the address \"{}\" has the scheme \"{}\", which content may not use",
                                        address, *scheme));
    }
    // This also refuses "//host/a", which has no scheme but would name a host of its own.
    if (address.front() == '/')
        throw SecurityError(
            fmt::format("the address \"{}\" is absolute; content addresses are relative", address));
    return resolveRelative(address);
}

ContentAddress ContentRoot::resolveRelative(std::string_view address) const {
    SplitUrl split = splitQuery(address);
    std::vector<std::string> segments = safeSegments(split.path, address);
    // Reached by addresses such as "." or "?v=1", whose path leaves no segment.
    if (segments.empty())
        throw SecurityError(fmt::format("the address \"{}\" names no file", address));
    if (servedOnly_) {
        // Checked in its decoded form above; sent as written.
        std::string path(split.path);
        // "././a.png" loses its prefix in two rounds and is sent as site_ + "a.png".
        while (path.substr(0, 2) == "./")
            path.erase(0, 2);
        return ContentAddress{ContentAddress::Kind::Http, {}, site_ + path + std::string(split.query)};
    }
    std::filesystem::path file = folder_;
    // Segments hold no '/', so each one is appended; an absolute right-hand side would replace the
    // folder. They are decoded, so "a%20b" opens "a b".
    for (const auto& s : segments)
        file /= s;
    return ContentAddress{ContentAddress::Kind::File, file, {}};
}

ContentAddress ContentRoot::resolveOnSite(std::string_view address) const {
    auto target = parseHttp(address);
    auto site = parseHttp(site_);
    if (!target)
        throw SecurityError(fmt::format("the address \"{}\" is not a well-formed http(s) address", address));
    // Without a configured site parseHttp("") gives nothing, and every absolute address is refused
    // here.
    if (!site || target->scheme != site->scheme || target->authority != site->authority)
        throw SecurityError(fmt::format("the address \"{}\" is on a site other than the content's", address));
    SplitUrl split = splitQuery(target->path);
    std::vector<std::string> segments = safeSegments(split.path, address);
    std::string sitePath = joined(safeSegments(site->path, site_));
    std::string path = joined(segments);
    // The slash after the folder matters: with the site path "game", "game/a" passes but
    // "gamers/a" does not. An empty site path admits the whole host.
    if (!sitePath.empty() && path != sitePath && path.compare(0, sitePath.size() + 1, sitePath + "/") != 0)
        throw SecurityError(
            fmt::format("the address \"{}\" is outside the content's folder on its site", address));
    return ContentAddress{ContentAddress::Kind::Http, {}, std::string(address.substr(0, address.find('#')))};
}

const ContentRoot& ContentRoot::current() {
    return currentRoot();
}

// Assigns into the shared object, so a reference obtained from current() stays valid and shows the
// new root.
void ContentRoot::setCurrent(ContentRoot root) {
    currentRoot() = std::move(root);
}

} // namespace rt
