#include "orvane/framework/assistant/loader/GURLLoader.h"

#include <cstdint>

#include <fmt/format.h>

#include "orvane/framework/assistant/loader/UrlQuery.h"
#include "runtime/host/Host.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"

namespace orvane {
namespace {

std::string& sharedVersion() {
    static std::string version;
    return version;
}

} // namespace

GURLLoader::GURLLoader(std::optional<std::string> request) : GBaseLoader({}, std::move(request)) {}

void GURLLoader::INIT(std::string version) {
    sharedVersion() = std::move(version);
}

const std::string& GURLLoader::version() {
    return sharedVersion();
}

void GURLLoader::LoadData(const std::string& url, rt::Listener complete, rt::Listener progress,
                          rt::Listener ioError, rt::Listener securityError, std::optional<Format> format) {
    if (format)
        setDataFormat(*format);
    if (complete)
        addEventListener(rt::Event::COMPLETE, complete);
    if (progress)
        addEventListener(rt::ProgressEvent::PROGRESS, progress);
    if (ioError)
        addEventListener(rt::IOErrorEvent::IO_ERROR, ioError);
    if (securityError)
        addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, securityError);
    load(url);
}

std::string GURLLoader::_resetRequest(const std::string& request) {
    const std::string& v = sharedVersion();
    std::string rewritten = request;
    if (!v.empty()) {
        auto now = static_cast<std::int64_t>(rt::Host::current().epochMillis());
        rewritten = withQuery(request, fmt::format("version={}&getTim={}", v, now));
    }
    keepRequest(rewritten);
    return rewritten;
}

} // namespace orvane
