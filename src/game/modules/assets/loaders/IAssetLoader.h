#pragma once
// What AssetModel asks of a pooled loader of one address: an instance of its asset for a
// requester, now or once the download is in.

#include <string>

#include "runtime/core/Callback.h"

namespace rt {
class DisplayObject;
}

namespace game {

class IAssetLoader {
public:
    /// Receives the asset's root display object; a callback may also take no argument.
    using AssetCallback = rt::Callback<void(const rt::Ref<rt::DisplayObject>&)>;
    /// Told that the asset will not come.
    using FailureCallback = rt::Callback<void()>;

    virtual ~IAssetLoader() = default;

    /// Queues the request; the class key plays no part in what is handed out.
    virtual void cloneAsset(const AssetCallback& callback, const std::string& classKey,
                            const FailureCallback& failure = {}) = 0;
};

} // namespace game
