/*
 * Downloads one package's bytes and builds a separate instance from them for each queued request.
 * After the download, answerNext, the instance loader's event and finishRequest form a cycle that
 * serves one request per turn and ends in release when the queue is empty. released_ is final:
 * once set, new requests and late events are ignored.
 */
#include "game/modules/assets/loaders/AssetLoader.h"

#include <exception>
#include <utility>

#include "game/modules/assets/models/AssetModel.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/Loader.h"

namespace game {

AssetLoader::AssetLoader(std::string url, AssetModel& model) : url_(std::move(url)), model_(&model) {}

AssetLoader::~AssetLoader() = default;

void AssetLoader::created() {
    EventDispatcher::created();
    download_ = rt::make<orvane::GURLLoader>();
    download_->LoadData(url_, rt::listener(this, &AssetLoader::onDownloaded), {},
                        rt::listener(this, &AssetLoader::onDownloadFailed),
                        rt::listener(this, &AssetLoader::onDownloadFailed), rt::DataLoader::Format::Binary);
}

// A call without a callback, or one after release, is dropped and its failure callback is not
// kept. Requests are keyed by callback, so the same callback given twice while waiting gets one
// answer.
void AssetLoader::cloneAsset(const AssetCallback& callback, const std::string&,
                             const FailureCallback& failure) {
    if (!callback || released_)
        return;
    requests_.add(callback, true);
    if (failure)
        failures_.push_back(failure);
    // With the bytes in and only this request queued, the cycle is started here. With others
    // waiting, the cycle already running will reach it.
    if (loaded_ && requests_.size() == 1)
        answerNext();
}

void AssetLoader::onDownloaded(rt::Event&) {
    if (released_)
        return;
    // Holds the loader to the end of the method: answerNext may release it, and the pool's
    // reference may be the last one.
    rt::Ref<AssetLoader> keep(this);
    bytes_ = download_->takeBytes();
    loaded_ = true;
    // These callbacks stand for a failed download only; a package that cannot be built later does
    // not call them.
    failures_.clear();
    answerNext();
}

void AssetLoader::onDownloadFailed(rt::Event& event) {
    if (released_)
        return;
    rt::Ref<AssetLoader> keep(this);
    rt::log("AssetLoader:", url_, "did not download:", event.describe());
    // Moved out first, because release clears the field.
    std::vector<FailureCallback> failures = std::move(failures_);
    // Out of the pool before anyone hears of it, so that a failure callback that asks again
    // starts a new download.
    release();
    for (const FailureCallback& failed : failures) {
        try {
            failed();
        } catch (const std::exception& error) {
            rt::log("AssetLoader: a failure callback of", url_, "threw:", error.what());
        }
    }
}

// One instance at a time: the next request waits for this one's instance to be complete.
void AssetLoader::answerNext() {
    if (released_)
        return;
    if (requests_.isEmpty()) {
        release();
        return;
    }
    // Takes the listeners off the former instance loader, so a late event from it cannot finish a
    // request that is not its own.
    dropInstanceLoader();
    instanceLoader_ = rt::make<rt::Loader>();
    instanceLoader_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &AssetLoader::onInstance));
    instanceLoader_->addEventListener(rt::IOErrorEvent::IO_ERROR,
                                      rt::listener(this, &AssetLoader::onInstanceFailed));
    instanceLoader_->loadBytes(bytes_, url_);
}

void AssetLoader::onInstance(rt::Event&) {
    if (released_ || requests_.isEmpty())
        return;
    rt::Ref<AssetLoader> keep(this);
    rt::Ref<rt::DisplayObject> answer = instanceLoader_->content();
    // The front key is the oldest request, the one this instance was built for.
    finishRequest(requests_.keys().front(), answer);
}

// Bytes that do not make a package are told in the log; that request gets nothing, and the
// others are answered all the same.
void AssetLoader::onInstanceFailed(rt::Event& event) {
    if (released_ || requests_.isEmpty())
        return;
    rt::Ref<AssetLoader> keep(this);
    rt::log("AssetLoader:", url_, "is not an asset package:", event.describe());
    finishRequest(requests_.keys().front(), nullptr);
}

// With A, B and C waiting and B's build failing, A and C get their instances and B's callback is
// not called. An exception from a callback is logged and does not stop the queue.
void AssetLoader::finishRequest(const AssetCallback& callback, const rt::Ref<rt::DisplayObject>& answer) {
    // Removed before the call: a callback may ask again from inside its answer, and a removal
    // afterwards would throw that new request away.
    requests_.remove(callback);
    if (answer) {
        try {
            callback(answer);
        } catch (const std::exception& error) {
            rt::log("AssetLoader: a callback of", url_, "threw:", error.what());
        }
    }
    answerNext();
}

void AssetLoader::dropInstanceLoader() {
    if (rt::Ref<rt::Loader> loader = std::move(instanceLoader_)) {
        loader->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &AssetLoader::onInstance));
        loader->removeEventListener(rt::IOErrorEvent::IO_ERROR,
                                    rt::listener(this, &AssetLoader::onInstanceFailed));
    }
}

void AssetLoader::release() {
    if (released_)
        return;
    rt::Ref<AssetLoader> keep(this);
    // Set before the pool is told, so a call that comes back here returns at the check above.
    released_ = true;
    if (rt::Ref<AssetModel> model = model_.lock())
        model->delAssetLoader(url_);
    bytes_ = rt::Bytes();
    failures_.clear();
    loaded_ = false;
    requests_.clear();
    dropInstanceLoader();
    if (rt::Ref<orvane::GURLLoader> download = std::move(download_))
        download->close();
}

void AssetLoader::dispose() {
    release();
    EventDispatcher::dispose();
}

} // namespace game
