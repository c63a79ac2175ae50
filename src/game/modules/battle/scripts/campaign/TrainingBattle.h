#pragma once
// Runs a hero training fight on the city's map: the player's role, by hand or in auto-fight,
// against another player's role that the training model picked, which calls its beasts one at a
// time. Killing the opponent's role wins and is reported to the training model; losing the
// player's role shows a message and leaves at once, without a revive.
//
// The fight of two role-led sides on the city map is also the arena's: the arena's control
// derives from this one and supplies, through the hooks below, its own camps (both automatic),
// loop period, beast calls of both sides, gifts (none) and report of the result.

#include <string>
#include <vector>

#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class ArenaTargetCamp;
class BaseCamp;
class HeroTrainingModel;
class Unit;

class TrainingBattle : public BaseBattleControl {
    RT_CLASS(TrainingBattle, BaseBattleControl, "game.modules.battle.scripts.campaign")

public:
    static constexpr int STATE_PREPARING = 1;
    static constexpr int STATE_FIGHTING = 2;
    static constexpr const char* CITY_MAP = "assets/res/city/config.cityMap";
    static constexpr const char* BGM = "bgm/BGM-Battle-Boss.mp3";
    /// The player's role stands at the middle of the map, on the road's lower part.
    static constexpr int ROLE_Y = 680;
    /// The alert of a lost training and its title.
    static constexpr int LANG_COMBAT_LOSE = 890013;
    static constexpr int LANG_NO_LOSE_HEART = 890014;

    TrainingBattle();
    ~TrainingBattle() override;

    rt::Weak<HeroTrainingModel> trainingModel;

    std::string bgm() const override;
    /// The opponent's role always drops, by the rule of the chosen reward row.
    double battleGiftOdds() const override;
    int battleGiftRule() const override;
    /// Loads the city map; there is no stage file.
    void init() override;
    void readyBattle() override;
    void startBattle() override;
    void forceEndGame() override;
    void dispose() override;
    /// The battle area is the base's width, centred on the middle of the map, where the sides
    /// meet: the city's street is longer than one battle area.
    bool checkInBattleArea(double x) const override;
    int getBattleLeft() const override;
    int getBattleRight() const override;

    /// How many rolls of the gift rule the opponent's death makes: the training model's draw.
    virtual int getDropRuleTimes() const;

    int state() const { return m_nState; }
    /// The middle x of the map, where the sides meet.
    int middleX() const { return m_nMiddleX; }
    const rt::Ref<ArenaTargetCamp>& botsCamp() const { return m_campBots; }
    const rt::Ref<BaseCamp>& userCamp() const { return m_campUser; }

    /// One tick of the fight: sort the units, test the opponent's side before the player's (a
    /// tick in which both lose is a win), else let the sides call their beasts.
    void mainLoop() override;

    static void declare(rt::Describer<TrainingBattle>& d);

protected:
    /// The loop timer's period, milliseconds.
    virtual int _loopPeriod() const;
    /// The opponent's records, role first: a copy of the mode's list.
    virtual std::vector<rt::Ref<UnitVO>> _opponentRecords() const;
    /// Makes m_campBots and m_campUser; they are linked afterwards.
    virtual void _createCamps();
    /// Puts the player's role, then the opponent's role, on the field around the middle.
    virtual void _createRoles();
    /// The unit that the camera follows once the fight starts.
    virtual Unit* _playerRole() const;
    /// Each tick of a running fight: the sides that may call a beast do.
    virtual void _callUnits();
    /// The fight is decided; the loop, camera and every AI have stopped.
    virtual void _reportResult(bool won);

    BaseCamp* botsSide() const override;
    BaseCamp* userSide() const override;
    /// Stops the loop, the camera and every AI of both sides.
    void stopFight();

    int m_nState = STATE_PREPARING;
    int m_nMiddleX = 0;
    rt::Ref<ArenaTargetCamp> m_campBots;
    rt::Ref<BaseCamp> m_campUser;

private:
    void initCamps();
    void makeCamera();
    void _gameOver(bool won);
};

} // namespace game
