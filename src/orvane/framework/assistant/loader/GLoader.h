#pragma once
// Loads one asset package (a skin library, an animation file) or one picture into display
// content. Every such load of the program waits in one first-in-first-out queue, of which only a
// capped number run at once; a loader holds its place in the queue from its request until it is
// closed, and a running one holds one of the slots. Package addresses get the application's
// version as a query parameter, so that a new build fetches fresh files.
//
// A package is data: pictures and byte symbols, never code. Addresses resolve inside the content
// root; one that leads outside ends in the security-error callback.
//
// The callbacks receive the runtime loader's events, whose target is that loader (see
// contentLoaderInfo()): it gives the content and the package.

#include <optional>
#include <string>

#include "orvane/framework/assistant/collection/HashMap.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/load/Package.h"

namespace rt {
class DisplayObject;
class Loader;
} // namespace rt

namespace orvane {

class GLoader : public rt::EventDispatcher {
public:
    /// How a package joins the program once loaded.
    struct LoadContext {
        /// Whether its symbols join the shared class space (reachable by name at once).
        bool sharesSymbols = true;
    };
    /// The further class spaces that the class lookup asks after the shared one, in key order.
    using DomainMap = HashMap<rt::Ref<rt::Package>, bool>;

    GLoader();
    ~GLoader() override;

    /// Sets the cap on parallel loads (a cap below 1 leaves it as it was) and the version, and
    /// starts an empty queue; the number of running loads is left as it is.
    static void INIT(unsigned maxCount, std::string version);
    static int queueSize();
    /// Closes every running loader and unloads every waiting one that holds content, then forgets
    /// the queue and the running count.
    static void ClearQueue();
    static DomainMap& mapDomain();
    static unsigned maxCount();
    static unsigned loadingCount();
    static const std::string& version();

    bool IsLoading() const { return loading_; }

    /// Whether this loader's address gets the version parameter (yes by default).
    bool userVersion() const { return userVersion_; }
    void setUserVersion(bool use) { userVersion_ = use; }

    /// Queues this loader's one load; answers false, and queues nothing, before INIT, for an
    /// empty address (with an IO error event when somebody listens) or when it was used before.
    bool LoadUI(const std::string& url, rt::Listener loaded = {}, rt::Listener loading = {},
                rt::Listener ioError = {}, rt::Listener securityError = {}, bool startNow = false);
    /// Queues the address without callbacks; throws Error on a loader that was used before.
    void load(const std::string& url, std::optional<LoadContext> context = {});
    /// Drops the callbacks; answers whether the loader is still queued. The load goes on.
    bool Cancel();
    /// Drops the callbacks, gives the slot back and stops the load; loaded content stays.
    void close();
    /// Drop the completion and error callbacks and the content; the queue is not touched.
    void unload();
    void unloadAndStop(bool stopContent = true);
    /// Starts the load now; the queue calls it.
    void LoadImmediately();
    /// Turns bytes into content at once, past the queue, the cap and the version.
    void loadBytes(rt::Bytes bytes, std::string name = {});

    /// The runtime loader that does the work and sends the events.
    const rt::Ref<rt::Loader>& contentLoaderInfo() const { return loader_; }
    const rt::Ref<rt::DisplayObject>& content() const;
    const rt::Ref<rt::Package>& package() const;
    /// The address as requested, before the version parameter.
    const std::optional<std::string>& request() const { return request_; }
    /// The address that was loaded, with the version parameter.
    std::string loadedUrl() const;

    void dispose() override;

private:
    void enqueue(const std::string& url, std::optional<LoadContext> context, bool startNow);
    std::string versionedUrl() const;
    void listenToLoader();
    void dropCallbacks();
    void releaseSlot();
    void onProgress(rt::Event& event);
    void onComplete(rt::Event& event);
    void onIOError(rt::Event& event);
    void onSecurityError(rt::Event& event);
    static void startNextWaiting();

    rt::Ref<rt::Loader> loader_;
    std::optional<std::string> request_;
    std::optional<LoadContext> context_;
    rt::Listener funLoaded_, funLoading_, funIOError_, funSecurityError_;
    bool loading_ = false;
    bool userVersion_ = true;
};

} // namespace orvane
