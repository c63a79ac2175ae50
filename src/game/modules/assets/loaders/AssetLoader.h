#pragma once
// The pooled loader of one asset package for AssetModel. It downloads the address once, however
// many requests arrive meanwhile, then answers the requests one after another in the order their
// callbacks first arrived, each with an instance of its own built from the downloaded bytes (a
// package holds data only: building an instance runs nothing). When no request waits it leaves
// the pool and drops the bytes, so a later request downloads again.
//
// A download that fails calls every failure callback given so far, once, and the loader leaves
// the pool: requests that gave none get nothing, and the next request starts a new download.

#include <string>
#include <vector>

#include "game/modules/assets/loaders/IAssetLoader.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {
class GURLLoader;
}
namespace rt {
class Loader;
}

namespace game {

class AssetModel;

class AssetLoader : public rt::EventDispatcher, public IAssetLoader {
public:
    /// Starts the download at once.
    AssetLoader(std::string url, AssetModel& model);
    ~AssetLoader() override;

    void cloneAsset(const AssetCallback& callback, const std::string& classKey,
                    const FailureCallback& failure = {}) override;

    const std::string& url() const { return url_; }
    bool loaded() const { return loaded_; }
    std::size_t waiting() const { return requests_.size(); }

    /// Out of the pool, without bytes, requests or failure callbacks; the download is closed.
    void release();
    void dispose() override;

protected:
    void created() override;

private:
    void onDownloaded(rt::Event& event);
    void onDownloadFailed(rt::Event& event);
    void answerNext();
    void onInstance(rt::Event& event);
    void onInstanceFailed(rt::Event& event);
    void finishRequest(const AssetCallback& callback, const rt::Ref<rt::DisplayObject>& answer);
    void dropInstanceLoader();

    std::string url_;
    rt::Weak<AssetModel> model_;
    orvane::HashMap<AssetCallback, bool> requests_;
    std::vector<FailureCallback> failures_;
    bool loaded_ = false;
    rt::Bytes bytes_;
    rt::Ref<orvane::GURLLoader> download_;
    rt::Ref<rt::Loader> instanceLoader_;
    bool released_ = false;
};

} // namespace game
