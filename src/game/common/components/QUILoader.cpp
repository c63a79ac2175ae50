/*
 * Loads a picture or an asset by address and shows a placeholder meanwhile. isBitmap picks the
 * path: the base loader for pictures, AssetModel for the rest. Content is centred by onShown() on
 * COMPLETE, using the size kept in width_ and height_.
 */
#include "game/common/components/QUILoader.h"

#include <exception>

#include "game/modules/assets/models/AssetModel.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"

namespace game {

void QUILoader::_initSkin() {
    rt::DisplayObjectContainer* area = skin();
    // Measured before the old content is removed below, since a container's size comes from its
    // children.
    width_ = area ? area->width() : 0;
    height_ = area ? area->height() : 0;
    GUILoader::_initSkin();
    _removeOld();
    setMaintainAspectRatio(false);
    setScaleContent(false);
    // Whatever arrived (a picture of the toolkit's load included) is centred once it shows.
    addEventListener(rt::Event::COMPLETE, rt::listener(this, &QUILoader::onShown));
}

void QUILoader::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    GUILoader::setSize(width, height);
}

void QUILoader::load(const std::string& url) {
    // The address already set is not loaded again, whether its load is running, done or failed.
    if (url == url_)
        return;
    url_ = url;
    if (isBitmap) {
        GUILoader::load(url);
        showPlaceholder();
        return;
    }
    // Shown before the request, so an asset delivered during the call replaces the placeholder and
    // not the reverse.
    showPlaceholder();
    orvane::MVCCharge::Instance().fetchSingleton<AssetModel>()->load(
        url, AssetModel::AssetCallback::of(this, &QUILoader::onAsset));
}

void QUILoader::showPlaceholder() {
    rt::Ref<rt::BitmapData> picture;
    try {
        picture = orvane::AssetUtil::Instance().getBitmapDataBy(PLACEHOLDER);
    } catch (const std::exception& e) {
        rt::log("QUILoader: 占位图不存在:", e.what());
    }
    // Put in place by hand: the toolkit's way of showing content would stop a picture's load.
    _removeOld();
    if (picture)
        showCentred(rt::make<rt::Bitmap>(picture));
    // The placeholder was added by hand, so COMPLETE is sent here to have onShown() centre it.
    if (hasEventListener(rt::Event::COMPLETE))
        dispatch(rt::Event::COMPLETE);
}

void QUILoader::onAsset(const rt::Ref<rt::DisplayObject>& asset) {
    _showNewContent(asset, true);
}

void QUILoader::onShown(rt::Event&) {
    // Skips content without a parent, as when there was no skin to add it to. An area of 60 by 40
    // centres it on 30, 20.
    if (content_ && content_->parent())
        orvane::Util::setCenter(content_, rt::toInt(width_ / 2), rt::toInt(height_ / 2));
}

void QUILoader::showCentred(const rt::Ref<rt::DisplayObject>& content) {
    content_ = content;
    rt::DisplayObjectContainer* area = skin();
    if (!area)
        return;
    area->addChild(content_);
}

} // namespace game
