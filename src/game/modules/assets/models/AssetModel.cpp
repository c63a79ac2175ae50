/*
 * Answers asset requests by address: an animation goes straight to the animation engine, while any
 * other type goes through a map that holds one loader per address. A request finds or makes that
 * loader and leaves its callbacks with it. The loader is given this model, through which its entry
 * in the map can be erased again.
 */
#include "game/modules/assets/models/AssetModel.h"

#include <vector>

#include "orvane/framework/animotion/BmpPlayer.h"

namespace game {

void AssetModel::load(const std::string& url, const AssetCallback& callback, const std::string& classKey,
                      const FailureCallback& failure, int type) {
    if (type == AssetType::OBJECT_MC) {
        loadAnimation(url, callback, failure);
        return;
    }
    rt::Ref<AssetLoader> loader = pooledLoader(url);
    if (!loader) {
        loader = rt::make<AssetLoader>(url, *this);
        // The loader enters the pool before the request reaches it, so that a release during
        // cloneAsset finds an entry to erase.
        pool_[url] = loader;
    }
    loader->cloneAsset(callback, classKey, failure);
}

void AssetModel::loadAnimation(const std::string& url, const AssetCallback& callback,
                               const FailureCallback& failure) {
    orvane::BmpPlayer::ClipCallback done;
    auto deliver = [callback](const rt::Ref<orvane::BmpMC>& clip) { callback(clip); };
    // The clip's callback lives as long as the requester's object, when it has one.
    if (callback && callback.object())
        done = orvane::BmpPlayer::ClipCallback::fn(callback.object(), deliver);
    else if (callback)
        done = orvane::BmpPlayer::ClipCallback::fn(deliver);
    orvane::BmpPlayer::Instance().createMCByUrl(url, done, failure, true, false);
}

void AssetModel::delAssetLoader(const std::string& url) {
    pool_.erase(url);
}

rt::Ref<AssetLoader> AssetModel::pooledLoader(const std::string& url) const {
    auto found = pool_.find(url);
    return found == pool_.end() ? nullptr : found->second;
}

void AssetModel::dispose() {
    // The loaders are copied out and the pool emptied first, because a disposed loader may call
    // delAssetLoader, which would otherwise erase from the map being walked.
    std::vector<rt::Ref<AssetLoader>> loaders;
    for (auto& [url, loader] : pool_)
        loaders.push_back(loader);
    pool_.clear();
    for (const rt::Ref<AssetLoader>& loader : loaders)
        loader->dispose();
    BaseModel::dispose();
}

} // namespace game
