#pragma once
// The shine behind a victory: while visible, its skin turns a little every frame.

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class BattleWinShine : public orvane::BaseComponent {
    RT_CLASS(BattleWinShine, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    /// Degrees a frame: a full turn in 900 frames.
    static constexpr double TURN_A_FRAME = 0.4;

    BattleWinShine();

    /// True starts the turning, false stops it.
    void setVisible(bool visible);
    bool turning() const;

    void dispose() override;

protected:
    void _releaseSkin() override;

private:
    void onFrame(const orvane::Arguments& args);
    void stopTurning();
};

} // namespace game
