#pragma once
// The pause dialog, and the one place that freezes and thaws the game: to pause is to stop the
// frame loop and the timer manager together, so that nothing clock-driven runs and the paused time
// is not counted. The dialog stands on the message-box layer, above every game window, and pauses
// the game only once it is fully built and drawn; its one button lets the game run again.

#include <string>

#include "game/common/windows/IOSWindow.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

class PauseWindow : public IOSWindow {
    RT_CLASS(PauseWindow, IOSWindow, "game.modules.main.views")

public:
    static constexpr const char* ONLY_TRY_PAUSE = "你只能调用tryShow函数来尝试打开PauseWindow!";
    static constexpr const char* RESUME_BUTTON = "bnResume";

    explicit PauseWindow(bool modal = true);

    /// Pauses, with or without the dialog, or resumes (a PauseType).
    void tryPause(int type);
    /// Names the dialog's layout, as registerKUI() does.
    void registerUI(const std::string& layoutName) override;

    /// Throws Error: the dialog opens only through tryPause().
    void show(bool center, const rt::Value& data = nullptr) override;
    void hide() override;

    static bool isPaused();

    rt::Ref<rt::DisplayObjectContainer> bnResume;

    static void declare(rt::Describer<PauseWindow>& d);

protected:
    void addToDisplay() override;
    /// The layout pass draws the cover and then, while the dialog shows, stops the game.
    void drawModalBg(std::uint32_t colour = 0, double alpha = DEFAULT_MODAL_ALPHA) override;
    void onClick(rt::MouseEvent& event) override;

private:
    void pauseWithDialog();
    static void pause();
    static void resume();

    bool hasLayout_ = false;
};

} // namespace game
