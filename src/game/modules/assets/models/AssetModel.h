#pragma once
// The one way for game code to ask for a loaded asset by address: a unit animation, which the
// animation engine pools by address, or an asset package, of which every requester gets an
// instance of its own. A package asked for while it downloads is downloaded once; its bytes live
// only while requests for it wait.

#include <map>
#include <string>

#include "game/modules/assets/loaders/AssetLoader.h"
#include "game/modules/assets/models/AssetType.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class AssetModel : public orvane::BaseModel {
    RT_CLASS(AssetModel, orvane::BaseModel, "game.modules.assets.models")

public:
    using AssetCallback = IAssetLoader::AssetCallback;
    using FailureCallback = IAssetLoader::FailureCallback;

    /// Hands the callback the asset at the address: for OBJECT_MC a clip of the animation engine
    /// (the failure callback is told when the animation does not load), for any other type the
    /// package's root display object. The class key plays no part.
    void load(const std::string& url, const AssetCallback& callback = {}, const std::string& classKey = {},
              const FailureCallback& failure = {}, int type = AssetType::NORMAL);
    /// Forgets the address's pooled loader; loaders call it when they release themselves.
    void delAssetLoader(const std::string& url);

    /// The pooled loader of the address, or null.
    rt::Ref<AssetLoader> pooledLoader(const std::string& url) const;
    std::size_t poolSize() const { return pool_.size(); }

    void dispose() override;

private:
    void loadAnimation(const std::string& url, const AssetCallback& callback, const FailureCallback& failure);

    std::map<std::string, rt::Ref<AssetLoader>> pool_;
};

} // namespace game
