#pragma once
// The shared base of the battle screen's portraits, the player's and the boss's: a unit's icon in
// a round frame, its name and level, its HP bar and a second bar (the role's MP, the boss's
// body), each bar with its text. A portrait brings its own face when the screen gives only a
// holder, and takes no touches.

#include <string>

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace rt {
class TextField;
}

namespace game {

class ExpBarView;
class UnitIcon;

class BattlePortrait : public orvane::BaseComponent {
    RT_CLASS(BattlePortrait, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    static constexpr int BAR_WIDTH = 212;
    static constexpr int BAR_HEIGHT = 50;
    /// The icon's round frame in the skin.
    static constexpr int ICON_RADIUS = 44;
    /// Unit icons are drawn 78 px wide; a portrait shows them 100 px wide.
    static constexpr double ICON_SCALE = 100.0 / 78.0;

    rt::Ref<rt::DisplayObject> prgHP;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;

    ~BattlePortrait() override;

    static void declare(rt::Describer<BattlePortrait>& d);

protected:
    /// The face's layout, and the centre of the icon's round frame in the skin.
    BattlePortrait(const char* faceLayout, int iconCentreX, int iconCentreY);

    void _initSkin() override;
    void _releaseSkin() override;
    /// The second bar's picture in the skin.
    virtual rt::Ref<rt::DisplayObject> secondBar() const = 0;

    /// Shows the icon of that label; the portrait keeps one icon and changes its picture.
    void showIcon(const std::string& label);
    void showNameAndLevel(const std::string& name, int level);
    static void setText(const rt::Ref<rt::TextField>& field, const std::string& text);

    rt::Ref<ExpBarView> m_hpBar;
    rt::Ref<ExpBarView> m_secondBar;

private:
    void makeMask();

    const char* m_faceLayout;
    int m_iconCentreX;
    int m_iconCentreY;
    rt::Ref<UnitIcon> m_icon;
    rt::Ref<rt::DisplayObject> m_mask;
};

} // namespace game
