/*
 * Paints one level row from the level in its list data. _updateUI settles lock, mark, picture and
 * frame together whenever it runs, while setSelected changes the frame alone and showUnlockEffect
 * starts the glow.
 */
#include "game/modules/wudishouxue/views/WudishouxueItemView.h"

#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/mvc/Declare.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/FilePromise.h"

namespace game {

void WudishouxueItemView::declare(rt::Describer<WudishouxueItemView>& d) {
    d.variable("ldIcon", &WudishouxueItemView::ldIcon);
    d.variable("mcChallenge", &WudishouxueItemView::mcChallenge);
    d.variable("mcLock", &WudishouxueItemView::mcLock);
    d.variable("selectedFlag", &WudishouxueItemView::selectedFlag);
    d.variable("mcUnlockEffect", &WudishouxueItemView::mcUnlockEffect);
}

void WudishouxueItemView::_initSkin() {
    ListItem::_initSkin();
    if (selectedFlag)
        selectedFlag->setVisible(false);
}

void WudishouxueItemView::_updateUI() {
    rt::Ref<WudishouxueLevelVO> shown = level();
    // A row without a level counts as locked, so every use of shown below sits behind !locked.
    const bool locked = !shown || shown->locked();
    showLocked(locked);
    if (mcChallenge)
        mcChallenge->setVisible(!locked && shown->passed());
    if (!locked && shown->cdata)
        showIcon(shown->cdata->icon);
    // Taken from the list item's state, because _initSkin hides the frame whatever that state is.
    if (selectedFlag)
        selectedFlag->setVisible(selected());
}

// A locked row keeps its lock and no picture, and cannot be tapped.
void WudishouxueItemView::showLocked(bool locked) {
    if (mcLock)
        mcLock->setVisible(locked);
    // The loader is hidden rather than emptied, so a row reused for a locked level does not show
    // its earlier picture.
    if (ldIcon && ldIcon->skin())
        ldIcon->skin()->setVisible(!locked);
    if (rt::DisplayObjectContainer* body = skin()) {
        // Both switches are needed: mouseEnabled covers the row itself, mouseChildren what lies
        // inside it.
        body->setMouseEnabled(!locked);
        body->setMouseChildren(!locked);
    }
}

void WudishouxueItemView::showIcon(const std::string& icon) {
    if (!ldIcon || icon.empty())
        return;
    // A picture of the skin libraries by its name, or else a file by its address.
    orvane::AssetUtil& assets = orvane::AssetUtil::Instance();
    if (assets.hasClass(icon))
        ldIcon->setSource(assets.getClass(icon));
    else
        ldIcon->setSource(icon);
}

void WudishouxueItemView::setSelected(bool selected) {
    ListItem::setSelected(selected);
    if (selectedFlag)
        selectedFlag->setVisible(selected);
}

void WudishouxueItemView::showUnlockEffect() {
    if (mcUnlockEffect)
        mcUnlockEffect->show();
}

} // namespace game
