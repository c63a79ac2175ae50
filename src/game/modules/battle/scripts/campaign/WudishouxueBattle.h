#pragma once
// Runs a run of the beast cave: ten waves, each a stage file and a map of its own, fought one at a
// time in the base's battle area with the role starting in the middle of the map. The role, its
// beast and their hit points carry from wave to wave; between waves a two-part transition plays
// while the next wave loads behind a cover. After the fifth wave the cave model reports the drops
// so far and the mid-run window asks whether to go on; after the tenth it reports the rest and
// the victory opens. A lost wave opens the defeat window and is reported to nobody.

#include <string>
#include <vector>

#include "game/modules/battle/scripts/campaign/StagedBattleControl.h"
#include "orvane/framework/Handler.h"
#include "runtime/display/DisplayObject.h"

namespace orvane {
class BmpMC;
}

namespace game {

class LoadingVO;
class WudishouxueModel;

class WudishouxueBattle : public StagedBattleControl {
    RT_CLASS(WudishouxueBattle, StagedBattleControl, "game.modules.battle.scripts.campaign")

public:
    static constexpr int _MAX_LEVELS = 10;
    /// The wave after which the drops so far are granted.
    static constexpr int _MID_LEVELS = 5;
    /// The states: a wave being prepared, fought, or over and waiting.
    static constexpr int STATE_PREPARING = STATE_WAITING;
    static constexpr int STATE_WAVE_OVER = 3;
    /// The middle of a map that states no width.
    static constexpr int DEFAULT_MID_X = 768;
    /// The bubble that names the wave; its placeholder is the wave's number.
    static constexpr int LANG_WAVE = 890726;
    /// The text that tells the player that a wave cannot be loaded.
    static constexpr int LANG_WAVE_UNREADABLE = 891792;
    /// The cover while the next wave loads.
    static constexpr const char* SWITCH_COVER_URL = "wudishouxueSwitch";
    /// The labels of the transition clip.
    static constexpr const char* CLIP_FIRST_START = "else_start_1";
    static constexpr const char* CLIP_FIRST_END = "else_end_1";
    static constexpr const char* CLIP_SECOND_START = "else_start_2";
    static constexpr const char* CLIP_SECOND_END = "else_end_2";

    WudishouxueBattle();
    ~WudishouxueBattle() override;

    /// The current wave, 1 to 10.
    int level = 1;
    rt::Weak<WudishouxueModel> wudiModel;

    std::string bgm() const override;
    /// Every enemy without a rule of its own drops by the current wave's rule.
    double battleGiftOdds() const override;
    int battleGiftRule() const override;
    void init() override;
    void readyBattle() override;
    void beginReadyGo() override;
    void startBattle() override;
    void forceEndGame() override;
    void revive() override;
    void dispose() override;
    /// The base's battle area, in every wave.
    bool checkInBattleArea(double x) const override;
    int getBattleLeft() const override;
    int getBattleRight() const override;

    /// The mid-run window's answer to go on: the transition to the next wave, unless a wave is
    /// being fought or prepared.
    void continueNextLevel();

    void takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) override;
    void mainLoop() override;

    /// The middle of the first wave's map, where the role stands at the start of every wave.
    int midX() const { return m_nMidX; }
    /// The stage file of a wave of the level.
    static std::string waveUrl(int levelCid, int wave);

    static void declare(rt::Describer<WudishouxueBattle>& d);

protected:
    int unreadableText() const override;
    /// The role starts every wave in the middle of the map.
    int roleStartX() const override;
    std::vector<rt::Ref<CampaignUnitVO>> firstWaveUnits() const override;
    int currentWave() const override;
    int plotStageId() const override;

private:
    void listenToMidWindow(bool listen);
    void onMidWindowGoesOn(rt::Event& event);
    void loadWave();
    void readyFirstWave();
    void readyNextWave();
    void makeCaveCamera();
    void putUserUnitsBack();
    void makeSwitchClip();
    void gameOver(bool won);
    void passAll();
    void failed();
    void stopWave(int state);
    void nextLevel();
    void doLoadNextLevel(const orvane::Arguments& args);
    void hideSwithNextWave(const orvane::Arguments& args);
    void setStickActive(bool active);
    void removeSwitchClip();
    int levelCid() const;

    std::vector<rt::Ref<CampaignUnitVO>> m_vtEnimies;
    int m_nMidX = DEFAULT_MID_X;
    rt::Ref<LoadingVO> m_voSwitchLoading;
    rt::Ref<orvane::BmpMC> m_mcEffectNextWave;
};

} // namespace game
