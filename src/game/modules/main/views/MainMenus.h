#pragma once
// The hub's drawer of eight feature buttons at the right edge of the screen. It slides out while
// a window that makes way for it is open, and the player may also push it out and pull it back by
// its two handles. While it shows, it points the new player at the next step of the tutorial.

#include <string>

#include "game/modules/main/views/HubComponent.h"

namespace rt {
class Tween;
}

namespace game {

class MainLeftBtnContainer;
class RookieGuideModel;

class MainMenus : public HubComponent {
    RT_CLASS(MainMenus, HubComponent, "game.modules.main.views")

public:
    /// The drawer's travel in pixels: the width of its background.
    static constexpr int BG_WIDTH = 285;
    static constexpr int SHOWN = 0;
    static constexpr int HIDDEN = 100;
    static constexpr double SLIDE_SECONDS = 0.3;
    /// The drawer stands this far below the middle of the screen.
    static constexpr int BELOW_MIDDLE = 20;
    static constexpr int ARENA_LEVEL = 10;
    static constexpr const char* MAIN_MUSIC = "MAIN_SND";

    /// 0 shown to 100 moved out of the screen.
    int nPos() const { return nPos_; }
    void setNPos(int position);
    /// Whether the drawer is (or is sliding) in.
    bool isOpen() const { return open_; }

    void show() override;
    void hide() override;
    /// Looks at the windows that make way for the drawer on the next frame.
    void readyToSwitch();
    /// Points at the first tutorial step not done yet.
    void showRookieGuide();

    rt::Ref<rt::DisplayObjectContainer> bnCampaign;
    rt::Ref<rt::DisplayObjectContainer> bnArena;
    rt::Ref<rt::DisplayObjectContainer> bnUnits;
    rt::Ref<rt::DisplayObjectContainer> bnBag;
    rt::Ref<rt::DisplayObjectContainer> bnSetting;
    rt::Ref<rt::DisplayObjectContainer> bnShop;
    rt::Ref<rt::DisplayObjectContainer> bnStrengthen;
    rt::Ref<rt::DisplayObjectContainer> bnSkill;
    rt::Ref<rt::DisplayObjectContainer> bnLeft;
    rt::Ref<rt::DisplayObjectContainer> bnRight;

    rt::Weak<RookieGuideModel> rookieGuideModel;
    rt::Weak<MainLeftBtnContainer> mainLeftBtnContainer;

    void dispose() override;

    static void declare(rt::Describer<MainMenus>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void slideTo(int position);
    void recheck();
    void onSwitchNotice(rt::Event& event);
    void onScreenFitted(rt::Event& event);
    void onButtonClick(const rt::MouseEvent& event);

    // The features of the drawer; those of later features open nothing yet.
    void openCampaign();
    void openArena();
    void openBeasts();
    void openRoleProperties();
    void openRoleSkills();
    void openStrengthen();
    void openShop();
    void openSettings();

    int nPos_ = SHOWN;
    bool open_ = true;
};

} // namespace game
