#pragma once
// The victory window of the tutorial battle: a shine and the reward, fading in over a second;
// once it has faded in, a touch anywhere ends the tutorial battle and opens the hub.

#include "game/common/windows/IOSWindow.h"

namespace rt {
class Tween;
}

namespace game {

class BattleWinShine;

class RookieBattleOverWindow : public IOSWindow {
    RT_CLASS(RookieBattleOverWindow, IOSWindow, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_RookieGetEggUI";
    static constexpr double FADE_SECONDS = 1.0;

    RookieBattleOverWindow();
    ~RookieBattleOverWindow() override;

    rt::Ref<BattleWinShine> winShine;

    /// Whether the fade-in has ended, so that a touch counts.
    bool answering() const { return answering_; }

    static void declare(rt::Describer<RookieBattleOverWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void fadeIn();
    void onFadedIn();
    void killFade();
    void endTutorialBattle();

    rt::Ref<rt::Tween> fade_;
    bool answering_ = false;
};

} // namespace game
