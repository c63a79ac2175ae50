#pragma once
// The settings window of the hub's drawer: the music and sound-effect switches of the sound
// policy, and the button that leaves the game for a new sign-in. While it shows, the drawer and
// the avatar bar make way; the top bar and the city stay.

#include <cstdint>

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/GCheckBox.h"

namespace game {

class SettingWindow : public GWindow {
    RT_CLASS(SettingWindow, GWindow, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_SettingUI";
    /// The caption of a switch that is on: a dark green.
    static constexpr std::uint32_t SWITCHED_ON_TEXT = 0x2E6A10;

    SettingWindow();

    rt::Ref<orvane::GCheckBox> ckBgm;
    rt::Ref<orvane::GCheckBox> ckSE;
    rt::Ref<rt::DisplayObjectContainer> bnRelogin;

    static void declare(rt::Describer<SettingWindow>& d);

protected:
    void initView() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void onBgmChanged(rt::Event& event);
    void onSEChanged(rt::Event& event);
};

} // namespace game
