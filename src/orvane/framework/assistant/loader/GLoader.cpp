/*
 * Loads packages and pictures through one queue shared by all loaders, with a limit on how many
 * run at once. A request joins the queue and starts at once if a slot is free; otherwise it waits
 * until close() of another loader frees one. Completion and both kinds of error first call the
 * stored callback, then pass the event to listeners, and end in close(), which gives back the slot
 * and starts the next waiting loader. Each loader accepts one queued request in its life. INIT()
 * must run before LoadUI(), which otherwise refuses.
 */
#include "orvane/framework/assistant/loader/GLoader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/loader/UrlQuery.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/Loader.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/ProgressEvent.h"

namespace orvane {
namespace {

// State common to all loaders. The queue holds running loaders as well as waiting ones, and its
// references keep them alive until they are closed. loadingCount is the number of slots taken.
struct Shared {
    std::string version;
    std::vector<rt::Ref<GLoader>> queue;
    bool inited = false;
    GLoader::DomainMap domains;
    unsigned maxCount = 1;
    unsigned loadingCount = 0;
};

Shared& shared() {
    static Shared state;
    return state;
}

/// Why a skin library cannot be used, or nothing. A package that stands for no one symbol (no
/// root) is a skin library, whose byte symbols are layouts; each must read, since a layout that
/// does not would otherwise fail wherever its window is first built.
std::optional<std::string> damagedLayout(const rt::Package& package) {
    if (package.rootName())
        return std::nullopt;
    for (const std::string& symbol : package.symbolNames()) {
        if (package.symbolKind(symbol) != rt::SymbolKind::Bytes)
            continue;
        try {
            // The decoded value is dropped; what matters is whether decoding throws.
            rt::Amf3Reader::decode(package.bytes(symbol));
        } catch (const std::exception& error) {
            return package.name() + ": the layout " + symbol + " cannot be read: " + error.what();
        }
    }
    return std::nullopt;
}

} // namespace

GLoader::GLoader() : loader_(rt::make<rt::Loader>()) {}

GLoader::~GLoader() = default;

void GLoader::INIT(unsigned maxCount, std::string version) {
    Shared& s = shared();
    // Zero keeps the present limit, since with no slots a queued request would start only by
    // startNow.
    if (maxCount >= 1)
        s.maxCount = maxCount;
    s.version = std::move(version);
    s.queue.clear();
    s.domains = DomainMap();
    s.inited = true;
}

int GLoader::queueSize() {
    return static_cast<int>(shared().queue.size());
}

void GLoader::ClearQueue() {
    // Walks a copy because close() erases from the queue and may start a waiting loader. With one
    // slot, A running and B waiting, closing A starts B, which is then running at its own turn and
    // is closed too.
    std::vector<rt::Ref<GLoader>> snapshot = shared().queue;
    for (const rt::Ref<GLoader>& loader : snapshot) {
        // Caught for each loader, so one failure does not keep the rest from being stopped.
        try {
            if (loader->IsLoading())
                loader->close();
            else if (loader->content())
                loader->unloadAndStop(true);
        } catch (const std::exception& e) {
            rt::log("GLoader停止加载资源Error", e.what());
        }
    }
    shared().loadingCount = 0;
    shared().queue.clear();
}

GLoader::DomainMap& GLoader::mapDomain() {
    return shared().domains;
}

unsigned GLoader::maxCount() {
    return shared().maxCount;
}

unsigned GLoader::loadingCount() {
    return shared().loadingCount;
}

const std::string& GLoader::version() {
    return shared().version;
}

bool GLoader::LoadUI(const std::string& url, rt::Listener loaded, rt::Listener loading, rt::Listener ioError,
                     rt::Listener securityError, bool startNow) {
    if (!shared().inited)
        return false;
    // The callbacks are not stored yet at this point, so an empty address is reported to event
    // listeners alone.
    if (url.empty()) {
        if (hasEventListener(rt::IOErrorEvent::IO_ERROR))
            dispatchEvent(rt::make<rt::IOErrorEvent>("GLoader: no address to load"));
        return false;
    }
    // Answers false where enqueue() would throw, and leaves the callbacks of the first request in
    // place.
    if (request_)
        return false;
    funLoaded_ = std::move(loaded);
    funLoading_ = std::move(loading);
    funIOError_ = std::move(ioError);
    funSecurityError_ = std::move(securityError);
    enqueue(url, std::nullopt, startNow);
    return true;
}

void GLoader::load(const std::string& url, std::optional<LoadContext> context) {
    enqueue(url, context, false);
}

void GLoader::enqueue(const std::string& url, std::optional<LoadContext> context, bool startNow) {
    if (request_)
        throw Error("Can not use GLoader more than one times !");
    request_ = url;
    context_ = context;
    Shared& s = shared();
    s.queue.push_back(rt::Ref<GLoader>(this));
    // startNow ignores the limit. With a limit of 1 and one load running the count rises to 2, and
    // a waiting loader starts only after both have ended, when the count is below 1 again.
    if (startNow || s.loadingCount < s.maxCount)
        LoadImmediately();
}

// Neither stops the load nor leaves the queue: it only silences the callbacks, while event
// listeners still hear the outcome. The answer tells whether the loader is still queued, waiting
// or running.
bool GLoader::Cancel() {
    dropCallbacks();
    const auto& queue = shared().queue;
    return std::find(queue.begin(), queue.end(), rt::Ref<GLoader>(this)) != queue.end();
}

void GLoader::close() {
    dropCallbacks();
    // The slot must be free before startNextWaiting() below, which does nothing while the count is
    // at the limit.
    releaseSlot();
    auto& queue = shared().queue;
    auto found = std::find(queue.begin(), queue.end(), rt::Ref<GLoader>(this));
    // Keep this loader alive to the end of the call, whatever the queue held.
    rt::Ref<GLoader> self(this);
    // Has to happen before the next start: with its slot released this loader would pass for a
    // waiting one and could be started again.
    if (found != queue.end())
        queue.erase(found);
    startNextWaiting();
    loader_->close();
}

void GLoader::unload() {
    funLoaded_ = nullptr;
    funIOError_ = nullptr;
    funSecurityError_ = nullptr;
    loader_->unload();
}

void GLoader::unloadAndStop(bool stopContent) {
    // Content of a package or a picture has nothing that plays on its own, so there is nothing
    // further to stop.
    (void)stopContent;
    unload();
}

void GLoader::LoadImmediately() {
    if (!request_)
        return;
    // The slot is taken before the load begins, so an error reported from inside load() finds one
    // to give back.
    loading_ = true;
    ++shared().loadingCount;
    listenToLoader();
    loader_->setSharesSymbols(context_.value_or(LoadContext{}).sharesSymbols);
    loader_->load(versionedUrl());
}

// Bypasses the queue and takes no slot. The same handlers run at the end, where releaseSlot() then
// has nothing to return.
void GLoader::loadBytes(rt::Bytes bytes, std::string name) {
    listenToLoader();
    loader_->loadBytes(std::move(bytes), std::move(name));
}

const rt::Ref<rt::DisplayObject>& GLoader::content() const {
    return loader_->content();
}

const rt::Ref<rt::Package>& GLoader::package() const {
    return loader_->package();
}

std::string GLoader::loadedUrl() const {
    return loader_->url();
}

void GLoader::dispose() {
    if (disposed())
        return;
    close();
    loader_->dispose();
    rt::EventDispatcher::dispose();
}

// Needs request_ to be set, which LoadImmediately() checks before it calls.
std::string GLoader::versionedUrl() const {
    const std::string& v = shared().version;
    if (!userVersion_ || v.empty())
        return *request_;
    return withQuery(*request_, "version=" + v);
}

void GLoader::listenToLoader() {
    loader_->addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(this, &GLoader::onProgress));
    loader_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &GLoader::onComplete));
    loader_->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GLoader::onIOError));
    loader_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                              rt::listener(this, &GLoader::onSecurityError));
}

void GLoader::dropCallbacks() {
    funLoaded_ = nullptr;
    funLoading_ = nullptr;
    funIOError_ = nullptr;
    funSecurityError_ = nullptr;
}

void GLoader::releaseSlot() {
    // Makes repeated calls harmless, so that close() can run again from dispose() without
    // returning a slot twice.
    if (!loading_)
        return;
    loading_ = false;
    unsigned& count = shared().loadingCount;
    // ClearQueue() sets the count to 0 by itself; going below that would wrap the unsigned value
    // round to a huge number and block further starts.
    if (count > 0)
        --count;
}

void GLoader::startNextWaiting() {
    Shared& s = shared();
    if (s.loadingCount >= s.maxCount)
        return;
    // The first loader not yet running is taken, so waiting requests start in the order they came.
    for (const rt::Ref<GLoader>& waiting : s.queue)
        if (!waiting->IsLoading()) {
            // A reference of its own, because starting a load may change the queue and leave the
            // loop's reference dangling. For the same reason the loop is left right after the
            // start.
            rt::Ref<GLoader> next = waiting;
            next->LoadImmediately();
            return;
        }
}

void GLoader::onProgress(rt::Event& event) {
    rt::Listener callback = funLoading_;
    callback(event);
    if (hasEventListener(rt::ProgressEvent::PROGRESS))
        dispatchEvent(rt::Ref<rt::Event>(&event));
}

void GLoader::onComplete(rt::Event& event) {
    // close() drops the queue's reference, which may be the last one, so this one keeps the loader
    // alive until the handler returns.
    rt::Ref<GLoader> self(this);
    if (const rt::Ref<rt::Package>& loaded = package())
        if (std::optional<std::string> damage = damagedLayout(*loaded)) {
            // Its symbols must not be found by name: the load failed.
            rt::PackageDomain::remove(loaded.get());
            // Takes over the whole failure path, including close(), so the caller hears an error
            // and no completion.
            onIOError(*rt::make<rt::IOErrorEvent>(*damage));
            return;
        }
    rt::Listener callback = funLoaded_;
    callback(event);
    if (hasEventListener(rt::Event::COMPLETE))
        dispatch(rt::Event::COMPLETE);
    // Comes after the callback and the listeners, so the next waiting load starts only when they
    // have finished.
    close();
}

void GLoader::onIOError(rt::Event& event) {
    rt::Ref<GLoader> self(this);
    rt::log("GLoader   UI加载中的IO错误:", event.describe());
    rt::Listener callback = funIOError_;
    callback(event);
    if (hasEventListener(rt::IOErrorEvent::IO_ERROR))
        dispatchEvent(rt::Ref<rt::Event>(&event));
    close();
}

void GLoader::onSecurityError(rt::Event& event) {
    // Same order as for an I/O error: hold the loader, call back, pass the event on, then free the
    // slot.
    rt::Ref<GLoader> self(this);
    rt::Listener callback = funSecurityError_;
    callback(event);
    if (hasEventListener(rt::SecurityErrorEvent::SECURITY_ERROR))
        dispatchEvent(rt::Ref<rt::Event>(&event));
    close();
}

} // namespace orvane
