#pragma once
// The question before a beast is released: the beast's name as its text, its unit icon on the
// quality frame of its static record, and Yes and No.

#include "game/common/components/HeldIcon.h"
#include "game/common/windows/KUIMsgBoxUI.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

class CUnitVo;

class BeastReleaseConfirmView : public KUIMsgBoxUI {
    RT_CLASS(BeastReleaseConfirmView, KUIMsgBoxUI, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastReleaseConfirmUI";

    /// An empty skin name means the box's own layout.
    explicit BeastReleaseConfirmView(const std::string& skinName = {});

    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBG;

    /// The data is the beast's static unit record, drawn once the box is built.
    void show(bool center, const rt::Value& data = nullptr) override;
    void dispose() override;

    static void declare(rt::Describer<BeastReleaseConfirmView>& d);

private:
    void drawUnit();

    rt::Ref<CUnitVo> unit_;
    HeldIcon icon_;
};

} // namespace game
