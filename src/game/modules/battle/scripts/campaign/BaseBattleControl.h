#pragma once
// The base of the battle controls, one kind of battle each: the object that runs one battle between
// the battle view, the two camps and the mode's model. The view talks to a control only through
// the operations below, in the order init, bgm, readyBattle and beginReadyGo (once a map is
// complete), startBattle (when Ready-GO ends), then the area questions and shakes of the fight, at
// most one of forceEndGame and the kind's own end, revive after paid revives, and dispose last.
// The base holds the fight's loop timer and camera, and links, starts, pauses and releases the
// kind's two sides with them.
//
// A control is the registry's one instance of its concrete class and leaves the registry when
// disposed, so that every battle fetches a fresh one. The base itself cannot be made.

#include <string>

#include "orvane/mvc/MVCObject.h"

namespace orvane {
class GTimer;
} // namespace orvane

namespace rt {
class DisplayObject;
} // namespace rt

namespace game {

class BaseCamp;
class BattleView;
class GCamera;

class BaseBattleControl : public orvane::MVCObject {
    RT_CLASS(BaseBattleControl, orvane::MVCObject, "game.modules.battle.scripts.campaign")

public:
    static constexpr const char* ABSTRACT_CLASS = "BaseBattleControl是抽象类，不可直接构造，请使用其派生类！";
    /// The battle area of the base, exclusive at both ends: the width of one campaign wave.
    static constexpr int BATTLE_LEFT = 0;
    static constexpr int BATTLE_RIGHT = 1536;
    /// The period of the fight's loop, milliseconds.
    static constexpr int LOOP_MS = 100;
    /// A fight on one whole map: until it starts the camera holds a point at this height over the
    /// map's middle, and the role moves in a band this wide of the screen's middle without the
    /// camera following.
    static constexpr int WATCH_Y = 600;
    static constexpr int WATCH_FREE_WIDTH = 400;

    BaseBattleControl();
    ~BaseBattleControl() override;

    /// The battle view, from the registry when the control is made.
    rt::Weak<BattleView> battleView;

    /// The kind of battle (BattleType) of the concrete control.
    int type() const { return type_; }

    /// Chance (0 to 1) that a dead enemy without a gift rule of its own drops by the battle's rule.
    virtual double battleGiftOdds() const;
    /// The gift-rule id of those drops.
    virtual int battleGiftRule() const;
    /// The path of the battle's music; empty leaves the current music playing.
    virtual std::string bgm() const;
    /// Starts loading the stage and map; the view calls it when it shows.
    virtual void init();
    /// Leaves at once, after the player confirmed the exit question.
    virtual void forceEndGame();
    /// Brings the player's side back after a paid revive.
    virtual void revive();
    /// Makes camps, units and camera once the map is complete.
    virtual void readyBattle();
    /// Starts the fight when the Ready-GO animation ends.
    virtual void startBattle();
    /// Whether a field x lies inside the current battle area.
    virtual bool checkInBattleArea(double x) const;
    /// Whether a unit may move to x.
    virtual bool canMoveTo(double x) const;
    /// Edges of the battle area, in field pixels.
    virtual int getBattleLeft() const;
    virtual int getBattleRight() const;
    /// Opens the fight: the view's Ready-GO.
    virtual void beginReadyGo();
    /// Shakes the map field for that long.
    virtual void shakeScreen(int milliseconds);
    /// The plot window's call when its last line is passed; only controls that show plots act.
    virtual void plotOver();
    /// One tick of the fight, run by the loop timer.
    virtual void mainLoop();
    /// Forgets the view and leaves the registry.
    void dispose() override;

    orvane::GTimer* loopTimer() const { return m_timerLoop.get(); }
    GCamera* camera() const { return m_cameraMap.get(); }

    static void declare(rt::Describer<BaseBattleControl>& d);

protected:
    /// Refuses an instance of the base itself.
    void created() override;
    void setType(int type) { type_ = type; }

    /// The kind's two sides, once made: the base links, starts, pauses and releases them with the
    /// loop. None by default.
    virtual BaseCamp* botsSide() const;
    virtual BaseCamp* userSide() const;
    /// Sets each side as the other's target.
    void linkSides();
    /// Makes the loop timer, which runs mainLoop at that period once started.
    void makeLoopTimer(int periodMs);
    /// Starts the loop and both sides.
    void startSides();
    /// Stops the loop and every unit's AI of both sides.
    void pauseSides();
    /// Releases both sides, the loop and the camera; the kind forgets its sides afterwards.
    void releaseSides();
    /// Points the camera at the point over x at WATCH_Y and starts it: the view before the fight.
    void watchBeforeFight(double x);

    rt::Ref<orvane::GTimer> m_timerLoop;
    rt::Ref<GCamera> m_cameraMap;

private:
    int type_ = 0;
    /// The fixed point that the camera holds before the fight.
    rt::Ref<rt::DisplayObject> m_watchPoint;
};

} // namespace game
