#pragma once
// The combo counter of the battle screen. Hits of the role that come within 2 s of each other
// make a combo; from the third hit on the counter shows the count less one, pops the number and
// stays up for 20 frames after the last hit.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace orvane {
class KUINumber;
}

namespace game {

class BattleCombHitsTip : public orvane::BaseComponent {
    RT_CLASS(BattleCombHitsTip, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    /// Hits further apart than this (platform ms) start a new combo.
    static constexpr int _HIT_COMB_TIME = 2000;
    /// Frames of the number's pop, and frames the counter stays after the last hit.
    static constexpr int _TOTAL_SHAKE_COUNTS = 5;
    static constexpr int _TOTAL_SHOW_COUNTS = 20;
    /// The count from which the counter shows.
    static constexpr int FIRST_SHOWN_COUNT = 3;
    /// The number's full height, in px.
    static constexpr int NUMBER_HEIGHT = 100;

    rt::Ref<orvane::KUINumber> txtCounts;

    BattleCombHitsTip();

    void addHitCounts(int n);
    int count() const { return m_nCount; }
    /// The number shown now (the count less one), 0 while nothing shows.
    int shownNumber() const;
    bool showing() const;

    static void declare(rt::Describer<BattleCombHitsTip>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void refresh();
    void onFrame();
    void stopFrames();

    double m_lastHitTime = 0;
    int m_nCount = 0;
    int m_nShowFrames = 0;
    bool m_bHasHit = false;
};

} // namespace game
