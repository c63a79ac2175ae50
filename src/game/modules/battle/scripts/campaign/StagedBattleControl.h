#pragma once
// The base of the controls that fight a stage file's enemies on a field cut into stretches of
// 2048 px, with plots before and after a wave: the campaign and the tutorial. It loads the stage
// and its map, makes the two camps, the loop timer and the camera, scrolls the field to the wave
// being fought, shows the plots and releases all of it; the kinds say how the stage's enemies are
// grouped, which camps fight, what the loop checks and how the battle ends.

#include <string>
#include <vector>

#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "runtime/display/Rectangle.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class MsgBoxEvent;
} // namespace orvane

namespace game {

class BattleModel;
class BattlePlotDialogWindow;
class BattleStageLoader;
class BattleStageVO;
class BotsCamp;
class CampaignModel;
class UserCamp;

class StagedBattleControl : public BaseBattleControl {
    RT_CLASS(StagedBattleControl, BaseBattleControl, "game.modules.battle.scripts.campaign")

public:
    StagedBattleControl();
    ~StagedBattleControl() override;

    /// The control's states; a kind may add its own.
    static constexpr int STATE_PLOT = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_FIGHTING = 2;
    static constexpr int STATE_OVER = -1;
    /// The field is cut into stretches; a wave fights in the first part of its stretch.
    static constexpr int STRETCH_WIDTH = 2048;
    static constexpr int BATTLE_AREA_WIDTH = 1536;
    /// The room at the left of a stretch that its battle area leaves out. With the camera at the
    /// stretch's start the joystick stands over it (240 px from the screen's left side, and half a
    /// fighter beside that): a fighter there would be hidden under the stick, and the numbers
    /// over it would crowd the screen's side.
    static constexpr int STICK_CLEARANCE = 280;
    /// The role's place at the start: a step inside the battle area's left edge.
    static constexpr int ROLE_X = STICK_CLEARANCE + 50;
    static constexpr int ROLE_Y = 680;
    /// The scroll of the field to a wave, seconds.
    static constexpr double WAVE_SCROLL_SECONDS = 1;
    /// While fighting the camera follows the role gently.
    static constexpr double FIGHT_FOLLOW_SPEED = 0.1;
    /// The title of the message that the stage cannot be fought.
    static constexpr int LANG_IMPORTANT = 890023;

    rt::Weak<BattleModel> battleModel;
    rt::Weak<CampaignModel> campaignModel;
    rt::Weak<BattlePlotDialogWindow> plotWin;

    void readyBattle() override;
    void beginReadyGo() override;
    void startBattle() override;
    /// The plot window's last line has been passed: it closes and the battle goes on.
    void plotOver() override;
    /// Brings the role back and lets both sides and the loop run again.
    void revive() override;
    void dispose() override;

    /// The current wave's battle area, both ends excluded: from STICK_CLEARANCE to
    /// BATTLE_AREA_WIDTH into its stretch.
    bool checkInBattleArea(double x) const override;
    int getBattleLeft() const override;
    int getBattleRight() const override;

    int state() const { return m_nState; }
    const rt::Ref<BotsCamp>& botsCamp() const { return m_campBots; }
    const rt::Ref<UserCamp>& userCamp() const { return m_campUser; }
    /// Takes the stage's enemies; the stage file's reader and the tests use it.
    virtual void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) = 0;

    /// The camera's container area while a wave is fought: the field's x stays between its left
    /// and right edges, so that the screen never leaves the wave's battle area. On a screen wider
    /// than the area both edges are the stretch's start, which keeps the whole area in view.
    static rt::Rectangle fightingContainerArea(int wave, int screenWidth);

    /// Tells the player that the stage cannot be fought and leaves the battle.
    void leaveUnreadable(const std::string& reason);

    static void declare(rt::Describer<StagedBattleControl>& d);

protected:
    using Continuation = rt::Callback<void()>;

    BaseCamp* botsSide() const override;
    BaseCamp* userSide() const override;

    /// Loads the stage file at url; its enemies go to takeStageUnits, then the map loads.
    void loadStageCfg(const std::string& url);
    /// Starts loading the stage's map into the field.
    virtual void loadStageMap(const BattleStageVO& stage);
    /// The text that tells the player that the stage cannot be fought.
    virtual int unreadableText() const = 0;
    /// The player has read that message.
    virtual void onUnreadableClosed(orvane::MsgBoxEvent& event);
    /// Makes the kind's two camps into m_campBots and m_campUser: by default the stage's enemies
    /// against the player's role and beasts.
    virtual void createCamps();
    /// Where the role stands when the battle is made ready.
    virtual int roleStartX() const;
    /// The enemies that stand on the field when the battle is made ready.
    virtual std::vector<rt::Ref<CampaignUnitVO>> firstWaveUnits() const = 0;
    /// The wave being fought, from 0: where the field scrolls to and whose plots play.
    virtual int currentWave() const = 0;
    /// The stage id under which the battle's plots stand in the plot table.
    virtual int plotStageId() const = 0;
    /// Whether the plot window passes its lines by itself.
    virtual bool plotAutoSkip() const;
    /// Ready-GO plays once the plots before the first wave are over.
    virtual void readGO();

    /// Scrolls the field to the current wave and plays its plots before continuing.
    void onLevelStart(Continuation continuation);
    /// Plays the current wave's plots of that phase, then continues; without any at once.
    void playPlotsThen(int phase, Continuation continuation);
    void showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines);
    /// Holds the camera to the current wave's battle area, following the role.
    void _resetCamreaArea();
    /// Makes and links the camps and the loop timer, and puts the first wave and the role on the
    /// field.
    void initCamps();
    /// Stops the loop and every unit: the fight is over.
    void stopFight();
    void killTween();
    /// The plots of a wave of the battle's stage, in that phase.
    std::vector<rt::Ref<CPlotDialogVo>> plotsOf(int wave, int phase) const;

    int m_nState = STATE_WAITING;
    rt::Ref<BotsCamp> m_campBots;
    rt::Ref<UserCamp> m_campUser;
    rt::Rectangle m_rectFreeArea;
    rt::Rectangle m_rectContainerArea;

private:
    void onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage);
    void makeCamera();
    void onScrollTweenDone();

    Continuation m_funPlotOver;
    rt::Ref<rt::Tween> m_tween;
    rt::Ref<BattleStageLoader> m_stageLoader;
    bool m_bLeaving = false;
};

} // namespace game
