#pragma once
// Another player's window, opened by tapping that player in the city: name, level and up to three
// beasts, with a button for a friendly challenge. It stands beside that player's property window
// and closes it as it closes.

#include "game/common/windows/GWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "runtime/text/TextField.h"

namespace game {

class ArenaModel;

class RoleOtherInfoWindow : public GWindow {
    RT_CLASS(RoleOtherInfoWindow, GWindow, "game.modules.role.views")

public:
    static constexpr const char* LAYOUT = "KUI_RoleOtherWindowUI";
    /// The three beast slots of the skin, "item0" to "item2".
    static constexpr const char* BEAST_SLOTS = "0-2";
    static constexpr std::size_t BEAST_SLOT_COUNT = 3;
    /// The arena's friendly challenge.
    static constexpr int CHALLENGE_FRIENDLY = 0;

    RoleOtherInfoWindow();

    rt::Ref<orvane::BaseList> listBeast;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::DisplayObject> bnChallenge;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<ArenaModel> arenaModel;

    /// The player shown; none while hidden.
    const rt::Ref<RoleAndBeastsVO>& record() const { return m_record; }

    void hide() override;

    static void declare(rt::Describer<RoleOtherInfoWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void doLayoutLater() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void showBeasts();
    void challenge();

    rt::Ref<RoleAndBeastsVO> m_record;
};

} // namespace game
