/*
 * Loads one address at a time and reports through events. load() resolves the address and then
 * posts failSecurity(), posts readFile(), or starts an HTTP exchange that calls back
 * onHttpProgress() and onHttpDone(). File and HTTP loads both end in fail() or finish(). Listeners
 * may close or restart the loader during an event, so loading_ is checked again after OPEN and
 * PROGRESS, and generation_ disarms steps posted for an earlier load.
 */
#include "runtime/load/DataLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "runtime/host/Host.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"
#include "runtime/net/Transport.h"

namespace rt {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

/// Reads a whole file of at most maxBytes; throws std::runtime_error with the reason.
Bytes readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::strerror(errno));
    // Closes the descriptor on every way out, exceptions included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read.
    if (::fstat(fd, &info) != 0)
        throw std::runtime_error(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("not a plain file");
    auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes)
        throw std::runtime_error(fmt::format("{} bytes, more than the {} allowed", size, maxBytes));
    Bytes data(size);
    std::size_t done = 0;
    // read() may return fewer bytes than asked for, so it repeats until the size seen by fstat()
    // is reached; growth after that is ignored.
    while (done < size) {
        ssize_t n = ::read(fd, data.data() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error(std::strerror(errno));
        // The file became shorter meanwhile; resize() below cuts the buffer to what was read.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

} // namespace

DataLoader::~DataLoader() = default;

void DataLoader::post(void (DataLoader::*step)()) {
    // Noted now and compared when the step runs: close() and load() raise generation_, so a step
    // posted before them does nothing.
    std::uint64_t generation = generation_;
    Host::current().scheduler().post(Scheduler::Task::fn(this, [this, generation, step] {
                                         if (generation == generation_ && loading_)
                                             (this->*step)();
                                     }).strong());
}

void DataLoader::load(const std::string& address) {
    close();
    ++generation_;
    address_ = address;
    data_.clear();
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    opened_ = false;
    loading_ = true;
    try {
        target_ = ContentRoot::current().resolve(address);
    } catch (const SecurityError& refused) {
        // Kept for a later turn, because listeners must not be called inside load().
        refusal_ = refused.what();
        post(&DataLoader::failSecurity);
        return;
    }
    if (target_.isHttp())
        sendRequest();
    else
        post(&DataLoader::readFile);
}

void DataLoader::close() {
    // A loader may be closed when no host is left to ask.
    if (exchange_ != 0 && Host::hasCurrent())
        Host::current().transport().cancel(exchange_);
    exchange_ = 0;
    loading_ = false;
    ++generation_;
}

void DataLoader::dispose() {
    close();
    EventDispatcher::dispose();
}

void DataLoader::failSecurity() {
    // Cleared before dispatching, so that a listener can call load() again without its new state
    // being overwritten.
    loading_ = false;
    dispatchEvent(make<SecurityErrorEvent>(refusal_));
}

void DataLoader::announceOpen() {
    // The posted step and the HTTP callbacks all come here; whichever is first sends the one OPEN.
    if (opened_ || !loading_)
        return;
    opened_ = true;
    dispatch(Event::OPEN);
}

void DataLoader::readFile() {
    announceOpen();
    if (!loading_)
        return; // closed by a listener of OPEN
    Bytes data;
    try {
        data = readWholeFile(target_.file, maxBytes_);
    } catch (const std::exception& e) {
        fail(fmt::format("cannot load \"{}\": {}", address_, e.what()));
        return;
    }
    finish(std::move(data));
}

void DataLoader::sendRequest() {
    HttpRequest request;
    request.url = target_.url;
    request.maxBytes = maxBytes_;
    exchange_ = Host::current().transport().send(
        std::move(request), Transport::OnDone::of(this, &DataLoader::onHttpDone).strong(),
        Transport::OnProgress::of(this, &DataLoader::onHttpProgress));
    post(&DataLoader::announceOpen);
}

void DataLoader::onHttpProgress(const HttpProgress& progress) {
    announceOpen();
    if (!loading_)
        return;
    bytesLoaded_ = progress.loaded;
    bytesTotal_ = progress.total;
    if (hasEventListener(ProgressEvent::PROGRESS))
        dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, bytesLoaded_, bytesTotal_));
}

void DataLoader::onHttpDone(const HttpResponse& response) {
    // The exchange is over, so a close() from a listener must not cancel it.
    exchange_ = 0;
    announceOpen();
    if (!loading_)
        return;
    if (!response.error.empty()) {
        fail(fmt::format("cannot load \"{}\": {}", address_, response.error));
        return;
    }
    if (!response.ok()) {
        fail(fmt::format("cannot load \"{}\": the server answered {}", address_, response.status));
        return;
    }
    finish(response.body);
}

void DataLoader::fail(const std::string& text) {
    loading_ = false;
    dispatchEvent(make<IOErrorEvent>(text));
}

void DataLoader::finish(Bytes data) {
    // A PROGRESS listener may call load(), which sets loading_ again; only the generation then
    // tells the two loads apart.
    std::uint64_t generation = generation_;
    data_ = std::move(data);
    // A last PROGRESS is sent only if it brings news: after 500 of 500 bytes reported there is
    // none, while a 500-byte file, counted from 0, gets one.
    bool moved = bytesLoaded_ != data_.size();
    bytesLoaded_ = bytesTotal_ = data_.size();
    if (moved && hasEventListener(ProgressEvent::PROGRESS))
        dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, bytesLoaded_, bytesTotal_));
    if (generation != generation_ || !loading_)
        return; // a progress listener closed the load or started another
    loading_ = false;
    dispatch(Event::COMPLETE);
}

std::string DataLoader::text() const {
    std::string_view view(reinterpret_cast<const char*>(data_.data()), data_.size());
    // substr() clamps its length, so documents shorter than the mark are fine.
    if (view.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        view.remove_prefix(utf8ByteOrderMark.size());
    return std::string(view);
}

Bytes DataLoader::takeBytes() {
    Bytes out = std::move(data_);
    data_.clear();
    return out;
}

} // namespace rt
