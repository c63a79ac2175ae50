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

#include "game/modules/battle/scripts/campaign/StagedBattleControl.h"

namespace orvane {
class BmpMC;
} // namespace orvane

namespace rt {
class Event;
}

namespace game {

class PrimaryUnit;
class RookieBattleOverWindow;
class RookieBotsCamp;
class RookieGuideModel;
class RookieUserCamp;

class RookieGuideBattle : public StagedBattleControl {
    RT_CLASS(RookieGuideBattle, StagedBattleControl, "game.modules.battle.scripts.campaign")

public:
    /// The stage id under which the tutorial's plots stand in the plot table.
    static constexpr int PLOT_ID = 900000;
    static constexpr int PLOT_WAVE = 0;
    static constexpr const char* STAGE_URL = "assets/res/campaigns/rookie.tq418BattleStage";
    /// The guide steps begin once the role has walked this far.
    static constexpr int GUIDE_START_X = ROLE_X + 120;
    /// The fly item: where it comes from, where it stops, and its speeds in px a frame.
    static constexpr double FLY_START_X = 1024;
    static constexpr double FLY_ABOVE_ROLE = 100;
    static constexpr double FLY_STOP_BEFORE_ROLE = 100;
    static constexpr double FLY_IN_SPEED = 30;
    static constexpr double FLY_OUT_SPEED = 50;
    static constexpr const char* FLY_ITEM_ID = "BSRookieFlyItem";
    /// The guide steps, by the names of their tips.
    static constexpr const char* GUIDE_DIR_HANDLE = "useDirHandle";
    static constexpr const char* GUIDE_ATTACK = "useAttack";
    static constexpr const char* GUIDE_1ST_SKILL = "use1stSkill";
    static constexpr const char* GUIDE_2ND_SKILL = "use2ndSkill";
    /// The step that follows the call: the beast's skill button, which the beast's skill ends.
    static constexpr const char* GUIDE_REINFORCEMENT_SKILL = "useReinforcementSkill";
    /// The text that tells the player that the tutorial cannot be fought.
    static constexpr int LANG_STAGE_UNREADABLE = 891793;

    RookieGuideBattle();

    rt::Weak<RookieGuideModel> rookieModel;
    rt::Weak<RookieBattleOverWindow> overWin;

    void init() override;
    /// The tutorial cannot be left.
    void forceEndGame() override;
    /// Nor bought back: the role cannot stay fallen (see the main loop).
    void revive() override;
    void dispose() override;

    /// Every enemy of the stage, in file order.
    const std::vector<rt::Ref<CampaignUnitVO>>& enemies() const { return m_vtEnemies; }
    /// Keeps the stage's enemies as they are: the tutorial has one wave.
    void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) override;

    bool dirGuided() const { return m_bDirGuided; }
    bool attackGuided() const { return m_bAttackGuided; }
    bool skill1Guided() const { return m_bSkill1Guided; }
    bool skill2Guided() const { return m_bSkill2Guided; }
    bool reinforcementSkillGuided() const { return m_bReinforcemntSkillGuided; }
    /// The fly item while it exists.
    const rt::Ref<orvane::BmpMC>& flyItem() const { return m_mcRookieAttackFlyEffect; }
    bool flyItemMovingIn() const { return m_bFlyingIn; }
    bool flyItemMovingOut() const { return m_bFlyingOut; }

    /// The camps, as the tutorial's kinds.
    rt::Ref<RookieBotsCamp> botsCamp() const;
    rt::Ref<RookieUserCamp> userCamp() const;
    void mainLoop() override;

    static void declare(rt::Describer<RookieGuideBattle>& d);

protected:
    /// A map that cannot be loaded leads on to the hub.
    void loadStageMap(const BattleStageVO& stage) override;
    int unreadableText() const override;
    /// Once told that the tutorial cannot be fought, the player goes on to the hub.
    void onUnreadableClosed(orvane::MsgBoxEvent& event) override;
    void createCamps() override;
    std::vector<rt::Ref<CampaignUnitVO>> firstWaveUnits() const override;
    int currentWave() const override;
    int plotStageId() const override;
    /// The tutorial's lines are read, never skipped.
    bool plotAutoSkip() const override;
    /// Ready-GO, and the first guide step: the stick.
    void readGO() override;

private:
    void onMapFailed(rt::Event& event);
    void stopListeningToField();
    void openHub();
    void buildFlyItem();
    void bringBackFallenRole();
    /// Completes a current step whose aim the player has reached already.
    void passStepsAlreadyDone();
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
    void activeGuide(const char* name);
    void submitGuide(const char* name);
    void setHandleActive(bool active);

    std::vector<rt::Ref<CampaignUnitVO>> m_vtEnemies;
    bool m_bDirGuided = false;
    bool m_bAttackGuided = false;
    bool m_bSkill1Guided = false;
    bool m_bSkill2Guided = false;
    bool m_bReinforcemntSkillGuided = false;
    rt::Ref<orvane::BmpMC> m_mcRookieAttackFlyEffect;
    bool m_bAttackAsked = false;
    bool m_bFlyingIn = false;
    bool m_bFlyingOut = false;
};

} // namespace game
