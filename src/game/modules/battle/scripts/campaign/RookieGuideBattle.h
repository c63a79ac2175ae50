#pragma once
// Runs the tutorial battle: one wave on the first stretch of a field, fought by a strengthened
// copy of the role with a fixed beast to call, against enemies of double HP that come in two
// groups. While the fight runs the control leads the player step by step through the guide tips:
// walking, attacking, the first and the second skill, calling the beast and its skill; only the
// beast's skill brings the second group. The battle cannot be lost or left. When every enemy is
// dead a closing plot may play and the tutorial's victory window opens, whose touch leads to the
// hub.

#include <string>
#include <vector>

#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "runtime/display/Rectangle.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class BmpMC;
class GTimer;
class MsgBoxEvent;
} // namespace orvane

namespace rt {
class Event;
}

namespace game {

class BattleModel;
class BattlePlotDialogWindow;
class BattleStageLoader;
class BattleStageVO;
class CampaignModel;
class GCamera;
class PrimaryUnit;
class RookieBattleOverWindow;
class RookieBotsCamp;
class RookieGuideModel;
class RookieUserCamp;

class RookieGuideBattle : public BaseBattleControl {
    RT_CLASS(RookieGuideBattle, BaseBattleControl, "game.modules.battle.scripts.campaign")

public:
    /// The control's states.
    static constexpr int STATE_PLOT = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_FIGHTING = 2;
    static constexpr int STATE_OVER = -1;
    /// The stage id under which the tutorial's plots stand in the plot table.
    static constexpr int PLOT_ID = 900000;
    static constexpr int PLOT_WAVE = 0;
    static constexpr const char* STAGE_URL = "assets/res/campaigns/rookie.tq418BattleStage";
    static constexpr int LOOP_MS = 100;
    /// The role's place at the start.
    static constexpr int ROLE_X = 230;
    static constexpr int ROLE_Y = 680;
    /// The guide steps begin once the role has walked this far.
    static constexpr int GUIDE_START_X = 350;
    /// The fly item: where it comes from, where it stops, and its speeds in px a frame.
    static constexpr double FLY_START_X = 1024;
    static constexpr double FLY_ABOVE_ROLE = 100;
    static constexpr double FLY_STOP_BEFORE_ROLE = 100;
    static constexpr double FLY_IN_SPEED = 30;
    static constexpr double FLY_OUT_SPEED = 50;
    static constexpr const char* FLY_ITEM_ID = "BSRookieFlyItem";
    /// The field's scroll to its start, seconds.
    static constexpr double SCROLL_SECONDS = 1;
    static constexpr double FOLLOW_SPEED = 0.1;
    /// The guide steps, by the names of their tips.
    static constexpr const char* GUIDE_DIR_HANDLE = "useDirHandle";
    static constexpr const char* GUIDE_ATTACK = "useAttack";
    static constexpr const char* GUIDE_1ST_SKILL = "use1stSkill";
    static constexpr const char* GUIDE_2ND_SKILL = "use2ndSkill";
    /// The step that follows the call: the beast's skill button, which the beast's skill ends.
    static constexpr const char* GUIDE_REINFORCEMENT_SKILL = "useReinforcementSkill";
    /// The text that tells the player that the tutorial cannot be fought, and its title.
    static constexpr int LANG_STAGE_UNREADABLE = 891793;
    static constexpr int LANG_IMPORTANT = 890023;

    RookieGuideBattle();

    rt::Weak<RookieGuideModel> rookieModel;
    rt::Weak<BattleModel> battleModel;
    rt::Weak<CampaignModel> campaignModel;
    rt::Weak<BattlePlotDialogWindow> plotWin;
    rt::Weak<RookieBattleOverWindow> overWin;

    void init() override;
    void readyBattle() override;
    void beginReadyGo() override;
    void startBattle() override;
    /// The tutorial cannot be left.
    void forceEndGame() override;
    /// Nor bought back: the role cannot stay fallen (see the main loop).
    void revive() override;
    /// The plot window's last line has been passed.
    void plotOver() override;
    void dispose() override;

    int state() const { return m_nState; }
    /// Every enemy of the stage, in file order.
    const std::vector<rt::Ref<CampaignUnitVO>>& enemies() const { return m_vtEnemies; }
    /// Takes the stage's enemies; the stage file's reader and the tests use it.
    void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units);

    bool dirGuided() const { return m_bDirGuided; }
    bool attackGuided() const { return m_bAttackGuided; }
    bool skill1Guided() const { return m_bSkill1Guided; }
    bool skill2Guided() const { return m_bSkill2Guided; }
    bool reinforcementSkillGuided() const { return m_bReinforcemntSkillGuided; }
    /// The fly item while it exists.
    const rt::Ref<orvane::BmpMC>& flyItem() const { return m_mcRookieAttackFlyEffect; }
    bool flyItemMovingIn() const { return m_bFlyingIn; }
    bool flyItemMovingOut() const { return m_bFlyingOut; }

    const rt::Ref<RookieBotsCamp>& botsCamp() const { return m_campBots; }
    const rt::Ref<RookieUserCamp>& userCamp() const { return m_campUser; }
    /// The main loop's step, run by the loop timer.
    void mainLoop();

    /// Tells the player that the tutorial cannot be fought and leads on to the hub.
    void leaveUnreadable(const std::string& reason);

    static void declare(rt::Describer<RookieGuideBattle>& d);

private:
    using Continuation = rt::Callback<void()>;

    void loadStageCfg();
    void onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage);
    void onUnreadableClosed(orvane::MsgBoxEvent& event);
    void onMapFailed(rt::Event& event);
    void stopListeningToField();
    void openHub();
    void buildFlyItem();
    void initCamps();
    void makeCamera();
    void onLevelStart(Continuation continuation);
    void onScrollTweenDone();
    void readGO();
    void resetCameraArea();
    void bringBackFallenRole();
    void checkRookieGuide();
    void checkSkillSteps(PrimaryUnit& role);
    void activeStepAfterFirstSkill();
    void launchEnemyFlyItem();
    void moveInFlyItem();
    void askForFirstSkill();
    void stopMovingIn();
    void startMovingOut();
    void moveOutFlyItem();
    void removeFlyItem();
    void levelFinished();
    void gameOver();
    void showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines);
    void activeGuide(const char* name);
    void submitGuide(const char* name);
    void setHandleActive(bool active);
    void killTween();

    int m_nState = STATE_WAITING;
    std::vector<rt::Ref<CampaignUnitVO>> m_vtEnemies;
    rt::Ref<RookieBotsCamp> m_campBots;
    rt::Ref<RookieUserCamp> m_campUser;
    rt::Ref<orvane::GTimer> m_timerLoop;
    rt::Ref<GCamera> m_cameraMap;
    rt::Rectangle m_rectFreeArea;
    rt::Rectangle m_rectContainerArea;
    Continuation m_funPlotOver;
    rt::Ref<rt::Tween> m_tween;
    rt::Ref<BattleStageLoader> m_stageLoader;
    bool m_bDirGuided = false;
    bool m_bAttackGuided = false;
    bool m_bSkill1Guided = false;
    bool m_bSkill2Guided = false;
    bool m_bReinforcemntSkillGuided = false;
    rt::Ref<orvane::BmpMC> m_mcRookieAttackFlyEffect;
    bool m_bAttackAsked = false;
    bool m_bFlyingIn = false;
    bool m_bFlyingOut = false;
    bool m_bLeaving = false;
};

} // namespace game
