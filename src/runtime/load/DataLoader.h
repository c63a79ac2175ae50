#pragma once
// Loads one address as text or bytes: a file below the content folder, read in a later turn, or
// a document of the content site, fetched through the host's transport. It reports OPEN, PROGRESS
// (a ProgressEvent), then COMPLETE, or else IO_ERROR (an IOErrorEvent) or, for an address that
// leads outside the content, SECURITY_ERROR; nothing ever arrives inside load(). A load under way
// holds its loader, so a caller may keep no reference of its own.

#include <cstdint>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/load/ContentRoot.h"

namespace rt {

struct HttpResponse;
struct HttpProgress;

class DataLoader : public EventDispatcher {
public:
    enum class Format { Text, Binary };
    /// The largest document a loader takes unless told otherwise.
    static constexpr std::size_t defaultMaxBytes = 64u << 20;

    ~DataLoader() override;

    /// Starts loading the address, closing any load under way first.
    void load(const std::string& address);
    /// Stops the load; no event of it arrives any more. What was loaded before stays.
    void close();
    void dispose() override;

    Format dataFormat() const { return format_; }
    void setDataFormat(Format format) { format_ = format; }
    std::size_t maxBytes() const { return maxBytes_; }
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }

    bool loading() const { return loading_; }
    const std::string& address() const { return address_; }
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }
    /// The loaded document as text (UTF-8, a byte order mark dropped) and as bytes.
    std::string text() const;
    const Bytes& bytes() const { return data_; }
    /// Hands the loaded bytes over, leaving the loader empty.
    Bytes takeBytes();

private:
    void post(void (DataLoader::*step)());
    void failSecurity();
    void readFile();
    void sendRequest();
    void announceOpen();
    void onHttpProgress(const HttpProgress& progress);
    void onHttpDone(const HttpResponse& response);
    void fail(const std::string& text);
    void finish(Bytes data);

    Format format_ = Format::Text;
    std::size_t maxBytes_ = defaultMaxBytes;
    std::string address_;
    ContentAddress target_;
    std::string refusal_;
    Bytes data_;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
    bool loading_ = false;
    bool opened_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t exchange_ = 0;
};

} // namespace rt
