/*
 * Serves a message box whose body comes from a named layout: registering a name stores it and then
 * runs the base registration, and the asset lookup answers that name with the layout's sprite.
 */
#include "game/common/windows/KUIMsgBoxUI.h"

#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"

namespace game {

KUIMsgBoxUI::KUIMsgBoxUI(std::string skinName, int buttons, bool modal)
    : MsgBoxUI(std::move(skinName), buttons, modal) {}

void KUIMsgBoxUI::registerUI(const std::string& name) {
    registerKUI(name);
}

void KUIMsgBoxUI::registerKUI(const std::string& layoutName) {
    // Stored before the base call, so that a lookup made during registration already knows the
    // name.
    layoutName_ = layoutName;
    MsgBoxUI::registerUI(layoutName);
}

rt::Ref<rt::DisplayObject> KUIMsgBoxUI::getAssetByClassName(const std::string& className) {
    if (!layoutName_.empty() && className == layoutName_ && orvane::KUIManager::exists())
        return orvane::KUIManager::Instance().getSprite(layoutName_);
    return MsgBoxUI::getAssetByClassName(className);
}

} // namespace game
