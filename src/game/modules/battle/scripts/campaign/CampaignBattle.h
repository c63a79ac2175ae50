#pragma once
// Runs one stage of a campaign. The stage's enemies stand along a long field cut into stretches of
// 2048 px; a wave is every enemy of one stretch, fought in the first 1536 px of it. Plots may play
// before and after each wave; between waves the role runs on into the next stretch while the
// camera follows. Beating the last wave wins the stage, reported to the campaign model with the
// stars; the role's death opens the defeat window.

#include <map>
#include <vector>

#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "game/modules/config/models/tables/CStage.h"
#include "runtime/display/Rectangle.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class GTimer;
class MsgBoxEvent;
} // namespace orvane

namespace game {

class BattleModel;
class BattlePlotDialogWindow;
class BattleStageLoader;
class BattleStageVO;
class BotsCamp;
class CampaignModel;
class GCamera;
class UserCamp;

class CampaignBattle : public BaseBattleControl {
    RT_CLASS(CampaignBattle, BaseBattleControl, "game.modules.battle.scripts.campaign")

public:
    /// The control's states.
    static constexpr int STATE_PLOT = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_FIGHTING = 2;
    static constexpr int STATE_WALKING = 3;
    static constexpr int STATE_OVER = -1;
    /// The field is cut into stretches; a wave fights in the first part of its stretch.
    static constexpr int STRETCH_WIDTH = 2048;
    static constexpr int BATTLE_AREA_WIDTH = 1536;
    static constexpr int LOOP_MS = 100;
    /// The role runs this far into the next stretch at this speed, px a frame.
    static constexpr int WALK_INTO_STRETCH = 256;
    static constexpr int WALK_SPEED = 40;
    /// The role's place at the start.
    static constexpr int ROLE_X = 230;
    static constexpr int ROLE_Y = 680;
    /// The scroll of the field to a wave, seconds.
    static constexpr double WAVE_SCROLL_SECONDS = 1;
    /// The camera: while fighting it follows gently; while walking it holds the role near the left
    /// edge, so that the way ahead shows.
    static constexpr double FIGHT_FOLLOW_SPEED = 0.1;
    static constexpr double WALK_FOLLOW_SPEED = 0.09;
    static constexpr double WALK_FREE_X = 100;
    static constexpr double WALK_FREE_WIDTH = 10;
    /// The text that tells the player that the stage cannot be loaded, and its title.
    static constexpr int LANG_STAGE_UNREADABLE = 891792;
    static constexpr int LANG_IMPORTANT = 890023;

    CampaignBattle();

    /// The index of the current wave, from 0.
    int level = 0;

    rt::Weak<BattleModel> battleModel;
    rt::Weak<CampaignModel> campaignModel;
    rt::Weak<BattlePlotDialogWindow> plotWin;

    std::string bgm() const override;
    double battleGiftOdds() const override;
    int battleGiftRule() const override;
    void init() override;
    void readyBattle() override;
    void beginReadyGo() override;
    void startBattle() override;
    void forceEndGame() override;
    void revive() override;
    /// Inside the current wave's battle area, both ends excluded.
    bool checkInBattleArea(double x) const override;
    /// While fighting, inside the battle area; otherwise anywhere right of 0.
    bool canMoveTo(double x) const override;
    int getBattleLeft() const override;
    int getBattleRight() const override;
    /// The plot window's last line has been passed.
    void plotOver() override;
    void dispose() override;

    int state() const { return m_nState; }
    int maxLevel() const { return m_nMaxLevel; }
    /// The enemies of a wave, in stage-file order; empty for a wave without any.
    std::vector<rt::Ref<CampaignUnitVO>> waveUnits(int wave) const;
    /// The wave of a field x: its stretch, truncated toward zero.
    static int waveOf(double x);
    /// Groups a stage's enemies into waves; the stage file's reader and the tests use it.
    void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units);

    /// The camera's container area while a wave is fought: the field's x stays between its left
    /// and right edges, so that the screen never leaves the wave's battle area. On a screen wider
    /// than the area both edges are the stretch's start, which keeps the whole area in view.
    static rt::Rectangle fightingContainerArea(int wave, int screenWidth);
    /// While the role walks on to that wave: the left edge of the new wave, the right edge kept
    /// from the wave before, so that the field can scroll all the way into the new stretch.
    static rt::Rectangle walkingContainerArea(int wave, int screenWidth);

    const rt::Ref<BotsCamp>& botsCamp() const { return m_campBots; }
    const rt::Ref<UserCamp>& userCamp() const { return m_campUser; }
    /// The main loop's step, run by the loop timer.
    void mainLoop();

    static void declare(rt::Describer<CampaignBattle>& d);

    /// Tells the player that the stage cannot be fought and leaves the battle.
    void leaveUnreadable(const std::string& reason);

private:
    using Continuation = rt::Callback<void()>;

    void loadStageCfg();
    void onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage);
    void onUnreadableClosed(orvane::MsgBoxEvent& event);
    void initCamps();
    void makeCamera();
    void onLevelStart(Continuation continuation);
    void openFight();
    void onScrollTweenDone();
    void _resetCamreaArea();
    void _leveFinished();
    void nextLevel();
    void startCurrentLevel();
    void showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines);
    void gameOver(bool win);
    void stopFight();
    void killTween();

    int m_nState = STATE_WAITING;
    rt::Ref<CStageVo> m_cstageVO;
    std::map<int, std::vector<rt::Ref<CampaignUnitVO>>> m_objStageWaves;
    int m_nMaxLevel = 0;
    rt::Ref<BotsCamp> m_campBots;
    rt::Ref<UserCamp> m_campUser;
    rt::Ref<orvane::GTimer> m_timerLoop;
    rt::Ref<GCamera> m_cameraMap;
    rt::Rectangle m_rectFreeArea;
    rt::Rectangle m_rectContainerArea;
    Continuation m_funPlotOver;
    rt::Ref<rt::Tween> m_tween;
    rt::Ref<BattleStageLoader> m_stageLoader;
    bool m_bLeaving = false;
};

} // namespace game
