#pragma once
// The hatch window: the selected egg's name and icon, the beasts that may hatch from it in four
// slots, and OK, which asks the server to hatch the egg and closes the window.

#include <cstddef>
#include <vector>

#include "game/common/components/HeldIcon.h"
#include "game/modules/beast/views/BeastDialogWindow.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIButton.h"
#include "runtime/text/TextField.h"

namespace game {

class CEggDBModel;
class RookieGuideModel;

class BeastHatchPane : public BeastDialogWindow {
    RT_CLASS(BeastHatchPane, BeastDialogWindow, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastHatchWinUI";
    /// The four slots of the possible beasts, the list's children "item0" to "item3".
    static constexpr const char* SLOTS = "0-3";
    static constexpr std::size_t SLOT_COUNT = 4;
    /// A `childrenBeast` entry starts with the six digits of a unit id.
    static constexpr std::size_t UNIT_ID_LENGTH = 6;
    /// The egg's icon stands on the neutral frame.
    static constexpr int EGG_FRAME = 1;
    static constexpr const char* GUIDE_CONFIRM_HATCH = "confirmHatch";
    // The area around the window's centre where a click does not close it.
    static constexpr double AREA_X = -319;
    static constexpr double AREA_Y = -217;
    static constexpr double AREA_WIDTH = 639;
    static constexpr double AREA_HEIGHT = 435;

    BeastHatchPane();

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;
    rt::Ref<orvane::BaseList> listBeast;
    rt::Ref<orvane::KUIButton> bnOK;
    rt::Weak<CEggDBModel> eggDB;
    rt::Weak<RookieGuideModel> rookieGuideModel;

    /// The unit ids that the egg may hatch into, in table order, at most one a slot.
    static std::vector<int> childUnitIds(const rt::Value& childrenBeast);

    /// The egg shown, or null.
    const rt::Ref<BagItemVO>& egg() const { return egg_; }

    void hide() override;
    void dispose() override;

    static void declare(rt::Describer<BeastHatchPane>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void showEgg(const BagItemVO& egg);
    void showChildren(const rt::Value& childrenBeast);
    void confirmHatch();

    HeldIcon icon_;
    rt::Ref<BagItemVO> egg_;
};

} // namespace game
