#pragma once
// The hero training window: the five opponents in fighting order, the reward level of the role's
// training row, the player's role, the count-down to the next training, and the button that
// fights the next opponent. Its view is built again at every show and released at every hide,
// with its timer and the role's animation.

#include <string>

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "runtime/text/TextField.h"

namespace orvane {
class BmpMC;
class GTimer;
} // namespace orvane

namespace game {

class HeroTrainingModel;
class MainModel;

class HeroTrainingWindow : public GWindow {
    RT_CLASS(HeroTrainingWindow, GWindow, "game.modules.heroTraining.views")

public:
    static constexpr const char* LAYOUT = "KUI_HeroTrainingUI";
    static constexpr const char* SLOTS = "0-4";
    /// The label that the role's animation plays from.
    static constexpr const char* IDLE_LABEL = "idle_1";
    /// The wait after a training start, and the count-down's step, milliseconds.
    static constexpr double COOL_DOWN_MS = 600000;
    static constexpr int TICK_MS = 1000;
    /// A training time before that year means the role never trained.
    static constexpr int FIRST_YEAR = 2014;
    /// What the count-down shows once the wait is over.
    static constexpr const char* NO_WAIT = "0";

    HeroTrainingWindow();

    rt::Ref<orvane::BaseList> listOpponent;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::DisplayObjectContainer> ldRole;
    rt::Ref<rt::TextField> txtCountDown;
    rt::Ref<rt::DisplayObject> bnStart;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<HeroTrainingModel> trainingModel;
    rt::Weak<MainModel> mainModel;

    /// Whether the count-down's timer runs.
    bool counting() const { return static_cast<bool>(m_gtimer); }
    /// The role's animation, once it has arrived.
    orvane::BmpMC* roleClip() const { return m_mcRole.get(); }

    /// The wait left, milliseconds, for a last training at that date (none or before 2014:
    /// never) and the server's time now; 0 when there is none.
    static double waitLeft(const rt::Value& trainingTime, double nowMillis);
    /// How the count-down shows a wait: "mm:ss", or "0" for none.
    static std::string countDownText(double milliseconds);

    static void declare(rt::Describer<HeroTrainingWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void onOpponentsGeted(rt::Event& event);
    void showOpponents();
    void loadRole();
    void onRoleClip(const rt::Ref<orvane::BmpMC>& clip);
    void onRoleClipFailed();
    void startCountDown();
    void onCountDownTick();
    void stopCountDown();
    void showCountDown();
    void clearRole();

    rt::Ref<orvane::BmpMC> m_mcRole;
    rt::Ref<orvane::GTimer> m_gtimer;
    double m_countDownTime = 0;
    /// The animation awaited; a clip that arrives for another, or after the release, goes back.
    std::string m_awaitedClip;
    bool m_bListening = false;
};

} // namespace game
