/*
 * Fetches the avatar bar and the top bar from the MVC registry, places them at the screen's two
 * upper corners and puts its own skin on the top-bar layer. While the skin exists it listens on
 * the global dispatcher for two notices: a fitted screen places the bars again, and a menu switch
 * schedules a recheck. The recheck reads GWindow's counts of linked windows and hides or shows
 * each bar accordingly.
 */
#include "game/modules/main/views/AvatarTopBarView.h"

#include "game/common/commands/SwitchMainMenusCommand.h"
#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/main/views/AvartarBarView.h"
#include "game/modules/main/views/TopBarView.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void AvatarTopBarView::declare(rt::Describer<AvatarTopBarView>& d) {
    d.variable("avatarBar", &AvatarTopBarView::avatarBar);
    d.variable("mcTopBar", &AvatarTopBarView::mcTopBar);
}

void AvatarTopBarView::_initSkin() {
    // The bars are the registry's, so that the role model's pushes reach them.
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    avatarBar = registry.fetchSingleton<AvartarBarView>();
    mcTopBar = registry.fetchSingleton<TopBarView>();
    HubComponent::_initSkin();
    placeBars();
    AvatarTopbarLayer::add(rt::Ref<rt::DisplayObject>(skin()));
    orvane::OrvaneFactory::GBC().addEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                  rt::listener(this, &AvatarTopBarView::onSwitchNotice));
    orvane::OrvaneFactory::GBC().addEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                  rt::listener(this, &AvatarTopBarView::onScreenFitted));
}

// Takes off the same event and handler pairs that _initSkin added, so the dispatcher no longer
// calls this view once its skin is gone. A listener added there needs its counterpart here.
void AvatarTopBarView::_releaseSkin() {
    orvane::OrvaneFactory::GBC().removeEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                     rt::listener(this, &AvatarTopBarView::onSwitchNotice));
    orvane::OrvaneFactory::GBC().removeEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                     rt::listener(this, &AvatarTopBarView::onScreenFitted));
    HubComponent::_releaseSkin();
}

void AvatarTopBarView::_layout() {
    placeBars();
}

// The top bar's layout reaches to the left of its origin, so it stands at the right edge.
void AvatarTopBarView::placeBars() {
    if (avatarBar)
        avatarBar->moveTo(0, 0);
    if (mcTopBar)
        mcTopBar->moveTo(Platform::WIDTH(), 0);
}

// The top bar stands at the screen's right edge, wherever a new window size puts it.
void AvatarTopBarView::onScreenFitted(rt::Event&) {
    placeBars();
}

void AvatarTopBarView::onSwitchNotice(rt::Event&) {
    readyToSwitch();
}

// The check is put off rather than run inside the notice, so the window counts are read when
// recheck runs, not when the switch was announced. Without a skin nothing is scheduled.
void AvatarTopBarView::readyToSwitch() {
    if (skin())
        _callLater(orvane::handler(this, &AvatarTopBarView::recheck));
}

// The two bars are decided separately, from the current counts and not from a remembered state, so
// repeated calls do no harm. With one window linked to the top bar and none to the avatar bar, the
// top bar hides and the avatar bar shows.
void AvatarTopBarView::recheck() {
    if (mcTopBar) {
        if (GWindow::linkedTopBarCounts() > 0)
            mcTopBar->hide();
        else
            mcTopBar->show();
    }
    if (avatarBar) {
        if (GWindow::linkedAvatarCounts() > 0)
            avatarBar->hide();
        else
            avatarBar->show();
    }
}

} // namespace game
