/*
 * Fetches a layout's sprite and empties it into the holder; when the layout cannot be had, the
 * holder stays as it was.
 */
#include "game/modules/battle/views/comps/HudFace.h"

#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/core/Log.h"

namespace game {

void HudFace::fill(rt::DisplayObjectContainer& holder, const char* layout, const char* keyChild) {
    if (holder.getChildByName(keyChild) || !orvane::KUIManager::exists())
        return;
    rt::Ref<orvane::KUISprite> face;
    try {
        face = orvane::KUIManager::Instance().getSprite(layout);
    } catch (const std::exception& error) {
        rt::log("HudFace:fill, no layout", layout, error.what());
        return;
    }
    if (!face)
        return;
    // addChild() takes the child away from the face, so index 0 is the next one each round and the
    // loop ends. Going from the bottom up keeps the stacking order.
    while (face->numChildren() > 0) {
        rt::Ref<rt::DisplayObject> child(&face->getChildAt(0));
        holder.addChild(child);
    }
}

} // namespace game
