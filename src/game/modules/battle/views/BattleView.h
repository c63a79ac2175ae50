#pragma once
// The window in which a battle happens. For the kind it is shown with, it takes a fresh control
// from the registry and a new map field, lays out the head-up display, covers the screen while the
// map loads, hands the finished map to the control, plays the Ready-GO and GO animations, asks
// before the player leaves, and is the one place through which controls, camps, units and skills
// add and remove units and effects on the field and drop gifts. It lives for one battle: hiding
// releases it, and the next battle builds it again from its layout.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/common/windows/GWindow.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIButton.h"

namespace orvane {
class BmpMC;
class MsgBoxEvent;
class GTimer;
} // namespace orvane

namespace rt {
class Event;
class Sprite;
} // namespace rt

namespace game {

class BaseBattleControl;
class BaseMapField;
class BattleBossSymbol;
class BattleChest;
class BattleDropItemRuleVO;
class BattleDropItemVO;
class BattleCombHitsTip;
class BattleDirectionHandle;
class BattleModel;
class BattleRoleSymbol;
class BattleUnitSkillItem;
class CGiftRuleDBModel;
class MainModel;

class BattleView : public GWindow {
    RT_CLASS(BattleView, GWindow, "game.modules.battle.views")

public:
    static constexpr const char* LAYOUT = "KUI_BattleUI";
    /// The animation documents of the two opening clips.
    static constexpr const char* READY_GO_CLIP = "BSReadyGOUI";
    static constexpr const char* GO_CLIP = "BSGOGOGOUI";
    /// The GO arrow stands this far left of the screen's right edge, at this height: below the
    /// auto-fight tip, which it would hide.
    static constexpr int GO_RIGHT_SPACE = 250;
    static constexpr int GO_Y = 300;
    /// Gifts leave for the ground one at a time, this many ms apart.
    static constexpr int GIFT_INTERVAL = 80;
    /// The cover while the map loads.
    static constexpr const char* COVER_URL = "battleFiled";
    static constexpr const char* COVER_DESCRIPTION = "battleFiledAssets";
    /// The city's pictures, for the kinds that fight on the city's map.
    static constexpr const char* CITY_PICTURES = "assets/res/city/imgs/";
    /// The call buttons and skill buttons of the HUD lists.
    static constexpr const char* CALL_ITEMS = "0-2";
    static constexpr const char* SKILL_ITEMS = "0-3";
    /// The reinforcement's skill button, from the screen's right and bottom edges: at the left
    /// end of the skill row, low enough to leave the fighters in sight.
    static constexpr int REINFORCEMENT_RIGHT_SPACE = 590;
    static constexpr int REINFORCEMENT_BOTTOM_SPACE = 96;
    static constexpr int AUTO_FIGHT_RIGHT_SPACE = 10;
    static constexpr int AUTO_FIGHT_CLIP_RIGHT_SPACE = 180;
    static constexpr int EXIT_RIGHT_SPACE = 20;
    /// The joystick's centre, from the screen's bottom edge.
    static constexpr int JOYSTICK_BOTTOM_SPACE = 150;

    /// Which head-up display a kind of battle shows.
    enum class Hud { Battle, Arena, Rookie };
    /// What a kind of battle is fought with: its control's class, a maker of its map field, and
    /// its head-up display.
    struct KindSetup {
        const rt::ClassInfo* control = nullptr;
        std::function<rt::Ref<BaseMapField>()> makeField;
        Hud hud = Hud::Battle;
    };
    /// The setup of a kind, or none for a kind that has no control yet.
    static const KindSetup* kindSetup(int kind);
    /// Names (or replaces) the setup of a kind; a kind given no control drops it.
    static void setKindSetup(int kind, KindSetup setup);

    /// The height of the loaded map, read by skills and the role's AI to bound positions.
    static int mapHeight();
    static void setMapHeight(int height);

    BattleView();
    ~BattleView() override;

    rt::Weak<BattleModel> battleModel;
    rt::Weak<MainModel> mainModel;
    rt::Weak<CGiftRuleDBModel> cgiftRuleDB;
    rt::Weak<BattleChest> battleChest;
    rt::Weak<BattleCombHitsTip> hitCombTip;
    rt::Weak<BattleRoleSymbol> roleSymbol;
    rt::Weak<BattleBossSymbol> bossSymbol;

    /// The normal attack; the user camp wires it.
    rt::Ref<orvane::KUIButton> bnAttack;
    rt::Ref<orvane::KUIButton> bnExit;
    rt::Ref<orvane::KUIButton> bnAutoFight;
    /// Shows that auto-fight is on.
    rt::Ref<orvane::KUIBmpMC> mcAutoFight;
    /// The called reinforcement's skill; empty at the start.
    rt::Ref<BattleUnitSkillItem> reinforcementSkillButton;
    /// Three call buttons.
    rt::Ref<orvane::BaseList> listUnits;
    /// The role's four skill buttons.
    rt::Ref<orvane::BaseList> listRoleSkills;
    rt::Ref<BattleDirectionHandle> directionHandle;

    /// The map field of this battle; none before the show and after the release.
    BaseMapField* battleField() const { return battleField_.get(); }
    /// The control of this battle; none before the show and after the release.
    BaseBattleControl* battleCtrl() const { return battleCtrl_.get(); }
    /// The field's units layer.
    rt::Sprite* unitsContainer() const;
    /// The field's horizontal offset (0 or negative).
    double mapFieldX() const;
    void setMapFieldX(double x);

    /// Listens once for the field's completion, then has it load the map.
    void loadMap(const std::string& path);
    /// Input off, then Ready-GO from frame 1; its last frame starts the battle and turns input on.
    void playReadyGo();
    /// Puts the unit on the field's units layer and into the depth sort; answers it.
    template <class U>
    rt::Ref<U> addUnit(const rt::Ref<U>& unit) {
        putUnitOnField(unit);
        return unit;
    }
    /// Takes the unit off the field, disposing it when asked.
    void removeUnit(rt::DisplayObjectContainer& unit, bool dispose = true);
    /// Layer 0 under the units, 1 above everything, 2 sorted with them; nothing without a field.
    void addEffectMC(const rt::Ref<orvane::BmpMC>& clip, int layer = 1);
    void removeEffectMC(orvane::BmpMC& clip);
    void sortUnits();
    /// Rolls the gift rule that many times for the dead unit, records the items and throws them.
    void dropUnitGifts(int ruleId, int times, const rt::DisplayObject& deadUnit);
    /// The control's revive, then every call button recovers.
    void revive();
    /// Shows and plays the GO arrow, or takes it away.
    void showGO(bool show);
    /// The call buttons whose beast is dead.
    int getDeadUserUnitCounts() const;
    /// Black stage, the view hidden (and so released), every animation pool cleared.
    void gameOver();

    static void declare(rt::Describer<BattleView>& d);

protected:
    void initView() override;
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;
    /// Only the places of the head-up display follow the new screen: the auto-fight clip and
    /// what the kind took away stay as they are.
    void fitToScreen() override;

private:
    void putUnitOnField(const rt::Ref<rt::DisplayObjectContainer>& unit);
    void makeClips();
    void makeGiftTimer();
    void bindHudLists();
    /// Chooses control and field for the kind; false for an unknown kind (after the alert).
    bool chooseForKind(int kind);
    void layOutHud(Hud hud);
    void layOutBattleHud();
    void layOutArenaHud();
    void layOutRookieHud();
    /// The places of the head-up display against the screen's size, for the kind it was laid out
    /// for; the guide tips follow their targets.
    void placeHud();
    void placeBattleHud();
    void placeArenaHud();
    void placeRookieHud();
    void guideTipsFollowTargets();
    void showCover();
    void onMapComplete(rt::Event& event);
    void onMapFailed(rt::Event& event);
    void stopListeningToField();
    void onReadyGoEnd(const orvane::Arguments& args);
    void askToLeave();
    void onLeaveAnswer(orvane::MsgBoxEvent& event);
    void onMapFailureClosed(orvane::MsgBoxEvent& event);
    /// Where the gifts of a dead unit fly from and may land.
    struct GiftLanding {
        double fromX = 0;
        double fromY = 0;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    GiftLanding landingAround(const rt::DisplayObject& deadUnit) const;
    void throwRoll(const std::vector<rt::Ref<BattleDropItemRuleVO>>& slots, int total,
                   const GiftLanding& landing);
    void throwIcon(const rt::Ref<BattleDropItemVO>& entry, const GiftLanding& landing);
    void onGiftTick(const orvane::Arguments& args);
    void releaseBattle();
    void releaseHud();
    static std::unordered_map<int, KindSetup>& kinds();
    Hud hud_ = Hud::Battle;

    rt::Ref<BaseMapField> battleField_;
    rt::Ref<BaseBattleControl> battleCtrl_;
    rt::Ref<orvane::BmpMC> readyGoClip_;
    rt::Ref<orvane::BmpMC> goClip_;
    rt::Ref<orvane::GTimer> giftTimer_;
    /// The gift icons waiting to fly, first out first.
    std::vector<rt::Ref<rt::DisplayObject>> giftQueue_;
};

} // namespace game
