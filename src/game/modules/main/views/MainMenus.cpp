/*
 * Runs a drawer of menu buttons that slides in and out at the right edge of the screen. open_
 * holds where the drawer is meant to be, nPos_ where it is now; hide and show set the first and
 * let a tween move the second through setNPos. Windows that displace the menus are counted by
 * GWindow, and a notice on the global bus leads through readyToSwitch to recheck, which compares
 * that count with open_. Bus listeners and tweens refer to this object, so both are taken down
 * with the skin.
 */
#include "game/modules/main/views/MainMenus.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/commands/SwitchMainMenusCommand.h"
#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/vo/WindowVO.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/arena/ArenaModule.h"
#include "game/modules/beast/BeastModule.h"
#include "game/modules/campaign/CampaignModule.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "game/modules/main/views/SettingWindow.h"
#include "game/modules/role/RoleModule.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/strengthen/StrengthenModule.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace game {

void MainMenus::declare(rt::Describer<MainMenus>& d) {
    for (auto [name, member] : {std::pair{"bnCampaign", &MainMenus::bnCampaign},
                                {"bnArena", &MainMenus::bnArena},
                                {"bnUnits", &MainMenus::bnUnits},
                                {"bnBag", &MainMenus::bnBag},
                                {"bnSetting", &MainMenus::bnSetting},
                                {"bnShop", &MainMenus::bnShop},
                                {"bnStrengthen", &MainMenus::bnStrengthen},
                                {"bnSkill", &MainMenus::bnSkill},
                                {"bnLeft", &MainMenus::bnLeft},
                                {"bnRight", &MainMenus::bnRight}})
        d.variable(name, member);
    orvane::inject(d, "rookieGuideModel", &MainMenus::rookieGuideModel);
    orvane::inject(d, "mainLeftBtnContainer", &MainMenus::mainLeftBtnContainer);
}

void MainMenus::_initSkin() {
    HubComponent::_initSkin();
    // The arrow that brings the drawer back is of use only while the drawer is away; setNPos
    // switches it from here on.
    if (bnLeft)
        bnLeft->setVisible(false);
    moveTo(Platform::WIDTH(), Platform::HEIGHT_HALF() + BELOW_MIDDLE);
    // The bus outlives this skin, so each listener added here needs its matching removal in
    // _releaseSkin. One left behind would still be called after the release.
    orvane::OrvaneFactory::GBC().addEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                  rt::listener(this, &MainMenus::onSwitchNotice));
    orvane::OrvaneFactory::GBC().addEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                  rt::listener(this, &MainMenus::onScreenFitted));
    // Deferred, so the prompt is not raised in the middle of building the skin.
    _callLater(orvane::handler(this, &MainMenus::showRookieGuide));
}

void MainMenus::_releaseSkin() {
    orvane::OrvaneFactory::GBC().removeEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                     rt::listener(this, &MainMenus::onSwitchNotice));
    orvane::OrvaneFactory::GBC().removeEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                     rt::listener(this, &MainMenus::onScreenFitted));
    // A slide still running would go on calling setNPos on a drawer whose skin is being released.
    rt::Tween::killTweensOf(this);
    HubComponent::_releaseSkin();
}

// The tween's setter, also used to place the drawer anew. At position 0 x is the screen's width,
// at HIDDEN it is BG_WIDTH more, and half of HIDDEN gives half of BG_WIDTH. The product is taken
// before the division, since whole numbers divided first would give 0 all the way until HIDDEN.
void MainMenus::setNPos(int position) {
    nPos_ = position;
    if (skin())
        setX(BG_WIDTH * nPos_ / HIDDEN + Platform::WIDTH());
    // True only at the very end of the slide out, so bnRight stays visible while the drawer is
    // moving and bnLeft appears once it has arrived.
    bool out = nPos_ == HIDDEN;
    if (bnLeft)
        bnLeft->setVisible(out);
    if (bnRight)
        bnRight->setVisible(!out);
}

void MainMenus::hide() {
    if (!skin())
        return;
    // Changes at once, not when the slide ends, so a recheck or a guide prompt during the slide
    // already sees the drawer as hidden.
    open_ = false;
    slideTo(HIDDEN);
}

void MainMenus::show() {
    if (!skin())
        return;
    open_ = true;
    slideTo(SHOWN);
    BGMnSE::Instance().playBGM(std::string(MAIN_MUSIC), true);
    // Has to come after open_ is set, because showRookieGuide returns at once for a hidden drawer.
    showRookieGuide();
}

void MainMenus::slideTo(int position) {
    // Drops a slide under way, or two tweens would pull nPos_ towards different ends. The new one
    // sets out from the present position, so a drawer turned back halfway does not jump.
    rt::Tween::killTweensOf(this);
    rt::Tween::to(this, SLIDE_SECONDS,
                  {rt::TweenProperty::of(&MainMenus::nPos, &MainMenus::setNPos, position)});
}

void MainMenus::showRookieGuide() {
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    // The prompt's pointer lies on the drawer and confines touches to its button: while the drawer
    // is out of the screen, the player could tap nothing. It prompts again when it comes back.
    if (!guide || !open_)
        return;
    // The order of HUB_PROMPTS is the order of the guide: the first key point not yet completed is
    // prompted and the rest wait for a later call. When all are completed nothing is sent.
    for (const auto& prompt : RookieGuideKeyPointDefine::HUB_PROMPTS) {
        if (!guide->isGuideKLeyPointCompleted(std::string(prompt.keyPoint))) {
            orvane::MVCCharge::Instance().sendCommand<ActiveGuideCommand>(std::string(prompt.step));
            return;
        }
    }
}

// The drawer hangs from the screen's right edge, half-way down: a new window size moves both.
void MainMenus::onScreenFitted(rt::Event&) {
    if (!skin())
        return;
    setY(Platform::HEIGHT_HALF() + BELOW_MIDDLE);
    // The same position gives a new x for the new width, so a hidden or half-slid drawer keeps its
    // share of the way.
    setNPos(nPos_);
}

void MainMenus::onSwitchNotice(rt::Event&) {
    readyToSwitch();
}

void MainMenus::readyToSwitch() {
    // Put off so that recheck reads the count as it stands later. If one linked window closes and
    // another opens before it runs, the count is above zero again and the drawer does not move.
    if (skin())
        _callLater(orvane::handler(this, &MainMenus::recheck));
}

// Acts only when the count and open_ disagree, so repeated notices start no second slide. With one
// linked window and an open drawer it hides the drawer and the left column; when the count is back
// at 0 it shows both. A drawer the player slid away by hand also has open_ false, so a recheck
// without linked windows brings it out again.
void MainMenus::recheck() {
    int linked = GWindow::linkedMainMenusCounts();
    rt::Ref<MainLeftBtnContainer> column = mainLeftBtnContainer.lock();
    if (linked > 0 && open_) {
        hide();
        if (column)
            column->setVisible(false);
    } else if (linked == 0 && !open_) {
        show();
        if (column)
            column->setVisible(true);
    }
}

void MainMenus::_onMouseEvent(rt::MouseEvent& event) {
    HubComponent::_onMouseEvent(event);
    // The two arrows answer to the press and the menu buttons to the full click, which is why the
    // arrows are missing from the table in onButtonClick.
    if (event.type() == rt::MouseEvent::MOUSE_DOWN) {
        if (hits(bnRight, event))
            hide();
        else if (hits(bnLeft, event))
            show();
    } else if (event.type() == rt::MouseEvent::CLICK) {
        onButtonClick(event);
    }
}

void MainMenus::onButtonClick(const rt::MouseEvent& event) {
    using Open = void (MainMenus::*)();
    // The search ends at the first button hit, so a click opens one window at most.
    for (auto [button, open] :
         {std::pair<const rt::Ref<rt::DisplayObjectContainer>&, Open>{bnCampaign, &MainMenus::openCampaign},
          {bnArena, &MainMenus::openArena},
          {bnUnits, &MainMenus::openBeasts},
          {bnBag, &MainMenus::openRoleProperties},
          {bnSkill, &MainMenus::openRoleSkills},
          {bnStrengthen, &MainMenus::openStrengthen},
          {bnShop, &MainMenus::openShop},
          {bnSetting, &MainMenus::openSettings}}) {
        if (hits(button, event)) {
            (this->*open)();
            return;
        }
    }
}

void MainMenus::openCampaign() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<CampaignModule>()));
}

void MainMenus::openArena() {
    // Checked before sending, so a refused click opens nothing.
    if (!levelReached(ARENA_LEVEL))
        return;
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<ArenaModule>(rt::Value(true))));
}

void MainMenus::openBeasts() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<BeastModule>(BeastModule::BEAST_PANE)));
}

// Opens the same RoleModule as openRoleSkills; the argument alone selects between them.
void MainMenus::openRoleProperties() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<RoleModule>(rt::Value(RoleModule::ROLE_PROP))));
}

void MainMenus::openRoleSkills() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<RoleModule>(rt::Value(RoleModule::ROLE_SKILL))));
}

void MainMenus::openStrengthen() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<StrengthenModule>()));
}

void MainMenus::openShop() {
    orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<ShopModule>()));
}

// Shows its window directly through the fetched view, without an OpenWindowCommand like the other
// openers.
void MainMenus::openSettings() {
    orvane::MVCCharge::Instance().fetchView<SettingWindow>()->show(false);
}

void MainMenus::dispose() {
    // The tween holds a pointer to this object and must not outlive it, even if the skin was never
    // released.
    rt::Tween::killTweensOf(this);
    HubComponent::dispose();
}

} // namespace game
