/*
 * Wraps a data load in a single timer that is armed at the start and again on each progress event.
 * When it fires, the load is closed and the stored address is loaded again; completion or an error
 * disarms it and takes the loader's own listeners off. Those listeners are added in created(),
 * ahead of a caller's, which lets onProgress() hold back events before the caller hears them.
 */
#include "orvane/framework/assistant/loader/GBaseLoader.h"

#include "orvane/framework/assistant/loader/UrlQuery.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"

namespace orvane {

GBaseLoader::GBaseLoader(std::string version, std::optional<std::string> request)
    : version_(std::move(version)), initialRequest_(std::move(request)) {}

GBaseLoader::~GBaseLoader() = default;

void GBaseLoader::created() {
    rt::DataLoader::created();
    listenToSelf();
    // The stored request is emptied as it is taken, so it starts one load.
    if (initialRequest_)
        load(*std::exchange(initialRequest_, std::nullopt));
}

void GBaseLoader::load(const std::string& request) {
    arm(_C_TIME_OUT);
    superLoad(_resetRequest(request));
}

void GBaseLoader::superLoad(const std::string& request) {
    rt::DataLoader::load(request);
}

void GBaseLoader::close() {
    disarm();
    rt::DataLoader::close();
}

void GBaseLoader::dispose() {
    if (disposed())
        return;
    disarm();
    rt::DataLoader::dispose();
}

std::string GBaseLoader::_resetRequest(const std::string& request) {
    std::string rewritten = version_.empty() ? request : withQuery(request, "version=" + version_);
    request_ = rewritten;
    return rewritten;
}

void GBaseLoader::listenToSelf() {
    addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(this, &GBaseLoader::onProgress));
    addEventListener(rt::Event::COMPLETE, rt::listener(this, &GBaseLoader::onComplete));
    addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GBaseLoader::onError));
    addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, rt::listener(this, &GBaseLoader::onError));
}

void GBaseLoader::stopListeningToSelf() {
    removeEventListener(rt::ProgressEvent::PROGRESS, rt::listener(this, &GBaseLoader::onProgress));
    removeEventListener(rt::Event::COMPLETE, rt::listener(this, &GBaseLoader::onComplete));
    removeEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GBaseLoader::onError));
    removeEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, rt::listener(this, &GBaseLoader::onError));
}

void GBaseLoader::arm(int ms) {
    // Clearing first keeps at most one timer pending, so each call restarts the wait.
    disarm();
    // The timer holds the loader: a load that is waiting to be retried has nobody else.
    timeout_ = rt::Host::current().scheduler().setTimeout(
        ms, rt::Scheduler::Task::of(this, &GBaseLoader::onTimeout).strong());
}

void GBaseLoader::disarm() {
    // An id of 0 stands for no timer.
    if (timeout_ != 0)
        rt::Host::current().scheduler().clearTimeout(timeout_);
    timeout_ = 0;
}

void GBaseLoader::onTimeout() {
    // The timer has already fired, so its id is forgotten before close() would try to clear it.
    timeout_ = 0;
    close();
    // A load started by superLoad() alone stores no address, so there may be nothing to repeat.
    if (!request_)
        return;
    ++reloads_;
    arm(_C_TIME_OUT);
    // Bypasses load(), as the stored address already carries the version and would be rewritten a
    // second time.
    superLoad(*request_);
}

void GBaseLoader::onProgress(rt::Event& event) {
    auto& progress = static_cast<rt::ProgressEvent&>(event);
    // If 5000 bytes were reported before a reload, its events at 2000 and 5000 are stopped and the
    // one at 5001 passes. The timer below is rearmed in either case, since even a held-back event
    // shows that data is arriving.
    if (progress.bytesLoaded() > loaded_)
        loaded_ = progress.bytesLoaded();
    else
        event.stopImmediatePropagation();
    arm(_P_TIME_OUT);
}

void GBaseLoader::onComplete(rt::Event&) {
    disarm();
    stopListeningToSelf();
}

void GBaseLoader::onError(rt::Event& event) {
    rt::log("===加载资源失败=========", event.describe());
    disarm();
    stopListeningToSelf();
}

} // namespace orvane
