#pragma once
// The AI of a beast that the player called. It fights only while it is on screen; off screen it
// runs after the role until it is near again. In auto-fight it fires its own skill button.

#include "game/modules/battle/scripts/ai/UserUnitAI.h"

namespace game {

class ReinforcementAI : public UserUnitAI {
public:
    /// Near the role: closer than this along x, and on screen.
    static constexpr int _FLLOW_AREA = 1000;
    /// The follow step, px a frame.
    static constexpr int FOLLOW_STEP = 50;
    /// A beast that is near already waits this long before it searches.
    static constexpr int NEAR_STARE_MS = 1000;
    /// At a wave start a far beast is put within this distance of the role, at this y.
    static constexpr int ARRIVAL_SPREAD = 100;
    static constexpr int ARRIVAL_Y = 620;

    explicit ReinforcementAI(rt::Ref<Unit> owner, bool autoSkill = false);

    bool autoFighting() const override { return m_bAutoFighting; }
    void setAutoFighting(bool on) override { m_bAutoFighting = on; }
    /// At a wave start: a beast that is far from the role comes to it.
    void tryToNearByPrimaryUnit() override;
    void stopAllActions() override;
    void release() override;

    /// Whether the beast is on screen and closer to the role than the follow area.
    bool isNearRole() const;

protected:
    void _searchUnitForContacting() override;
    void _onResumeFromPaused() override;
    void _continueAttack(Unit* target) override;
    bool _canTargetAttcked(Unit* target) const override;
    bool _checkAndAutoExpressSkill() override;

private:
    void follow();
    void doFollow(const orvane::Arguments& args);
    void stopFollowing();
    void searchAsBase();

    bool m_bAutoFighting = false;
};

} // namespace game
