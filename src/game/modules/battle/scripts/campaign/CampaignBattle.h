#pragma once
// Runs one stage of a campaign. The stage's enemies stand along a long field cut into stretches of
// 2048 px; a wave is every enemy of one stretch, fought in the stretch's battle area, from 280 to
// 1536 px into it (the first 280 px lie under the joystick). Plots may play before and after each
// wave; between waves the role runs on into the next stretch while the camera follows. Beating the
// last wave wins the stage, reported to the campaign model with the stars; the role's death opens
// the defeat window.

#include <map>
#include <vector>

#include "game/modules/battle/scripts/campaign/StagedBattleControl.h"
#include "game/modules/config/models/tables/CStage.h"

namespace game {

class CampaignBattle : public StagedBattleControl {
    RT_CLASS(CampaignBattle, StagedBattleControl, "game.modules.battle.scripts.campaign")

public:
    /// Between waves the role walks on to the next.
    static constexpr int STATE_WALKING = 3;
    /// The role runs this far into the next stretch at this speed, px a frame.
    static constexpr int WALK_INTO_STRETCH = ROLE_X;
    static constexpr int WALK_SPEED = 40;
    /// While walking the camera holds the role near the left edge, so that the way ahead shows.
    static constexpr double WALK_FOLLOW_SPEED = 0.09;
    static constexpr double WALK_FREE_X = 100;
    static constexpr double WALK_FREE_WIDTH = 10;
    /// The text that tells the player that the stage cannot be loaded.
    static constexpr int LANG_STAGE_UNREADABLE = 891792;

    CampaignBattle();

    /// The index of the current wave, from 0.
    int level = 0;

    std::string bgm() const override;
    double battleGiftOdds() const override;
    int battleGiftRule() const override;
    void init() override;
    void readyBattle() override;
    void forceEndGame() override;
    /// While fighting, inside the battle area; otherwise anywhere right of 0.
    bool canMoveTo(double x) const override;
    void dispose() override;

    int maxLevel() const { return m_nMaxLevel; }
    /// The enemies of a wave, in stage-file order; empty for a wave without any.
    std::vector<rt::Ref<CampaignUnitVO>> waveUnits(int wave) const;
    /// The wave of a field x: its stretch, truncated toward zero.
    static int waveOf(double x);
    /// Groups a stage's enemies into waves.
    void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) override;

    /// While the role walks on to that wave: the left edge of the new wave, the right edge kept
    /// from the wave before, so that the field can scroll all the way into the new stretch.
    static rt::Rectangle walkingContainerArea(int wave, int screenWidth);

    void mainLoop() override;

protected:
    int unreadableText() const override;
    std::vector<rt::Ref<CampaignUnitVO>> firstWaveUnits() const override;
    int currentWave() const override;
    int plotStageId() const override;

private:
    void loadStageCfg();
    void _leveFinished();
    void nextLevel();
    void startCurrentLevel();
    void gameOver(bool win);

    rt::Ref<CStageVo> m_cstageVO;
    std::map<int, std::vector<rt::Ref<CampaignUnitVO>>> m_objStageWaves;
    int m_nMaxLevel = 0;
};

} // namespace game
