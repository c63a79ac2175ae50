#pragma once
// The skin library of the common widgets' tests: the bubble layouts, the text tip's and the
// message box's layouts, the two fallback pictures of icons, and icon sheets with labelled frames.

#include <string>
#include <vector>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game::test {

class WidgetFixture : public ScreenFixture {
protected:
    static constexpr int NO_FRAME_SIDE = 8;
    static constexpr int NO_ASSET_SIDE = 6;

    void SetUp() override {
        ScreenFixture::SetUp();
        using orvane::test::child;
        using orvane::test::spriteItem;
        auto text = child<orvane::KUILabelChildVO>("txtValue", "", 0, 6);
        auto tipText = child<orvane::KUILabelChildVO>("txtContent", "", 5, 5);
        std::vector<rt::Ref<orvane::KUIChildVO>> digits;
        orvane::test::LayoutLibrary library;
        for (int d = 0; d <= 9; ++d) {
            digits.push_back(child(std::to_string(d), "Bmp_Digit" + std::to_string(d)));
            library.picture("Bmp_Digit" + std::to_string(d), 10, 14);
        }
        skins =
            library
                .item("KUI_SimpleBubbleMotion",
                      spriteItem("KUI_SimpleBubbleMotion",
                                 {child<orvane::KUIImageChildVO>("mcBg", "Bmp_Bg"), text}))
                .item("KUI_Digits", spriteItem<orvane::KUINumberLibItemVO>("KUI_Digits", digits))
                .item("KUI_NumberBubble",
                      spriteItem("KUI_NumberBubble",
                                 {child<orvane::KUINumberChildVO>("txtValue", "KUI_Digits")}))
                .item(
                    "KUI_TextTipUI",
                    spriteItem("KUI_TextTipUI", {child<orvane::KUIImageChildVO>("mcBg", "Bmp_Bg"), tipText}))
                .item("KUI_MsgBoxUI",
                      spriteItem("KUI_MsgBoxUI",
                                 {child<orvane::KUIImageChildVO>("windowBack", "Bmp_Bg"),
                                  child<orvane::KUILabelChildVO>("txtTitle", "", 0, 0),
                                  child<orvane::KUILabelChildVO>("txtContent", "", 0, 20),
                                  child("bnOK", "KUI_Btn", 0, 60), child("bnYes", "KUI_Btn", 0, 60),
                                  child("bnNo", "KUI_Btn", 60, 60)}))
                .item("KUI_Btn", spriteItem("KUI_Btn", {child<orvane::KUIImageChildVO>("face", "Bmp_Bg")}))
                .picture("Bmp_Bg", 50, 20)
                .picture("KUI_IconNoFrameBmpd", NO_FRAME_SIDE, NO_FRAME_SIDE)
                .picture("KUI_IconNoAssetBmpd", NO_ASSET_SIDE, NO_ASSET_SIDE)
                .load();
        // From now on skins asked for by layout name are built from the library, as in the game.
        orvane::KUIManager::Instance();
    }

    /// Puts the message-box layer on the screen at this step of the set-up; the boxes wear the
    /// game's own message box.
    void showMessageBoxes() {
        boxes = layer();
        orvane::MsgBox::INIT(boxes, KUIMsgBoxUI::DEFAULT_LAYOUT);
        orvane::MsgBox::setDefaultskinClassName(KUIMsgBoxUI::DEFAULT_LAYOUT,
                                                orvane::MsgBox::makerOf<KUIMsgBoxUI>());
    }
    /// Closes every box and lets the layer go.
    void clearMessageBoxes() {
        orvane::MsgBox::clear();
        boxes = nullptr;
    }

    /// An icon sheet under assets/res/icons/ whose frames carry the labels, in order.
    void writeSheet(const std::string& sheet, const std::vector<std::string>& labels) {
        std::vector<orvane::test::FramePlan> plan(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            plan[i].label = labels[i];
        writeFile("assets/res/icons/" + sheet + ".bin", package("Sheet", document("Bmpd_7_" + sheet, plan)));
    }

    /// The message-box layer, while shown.
    rt::Ref<rt::Sprite> boxes;
};

} // namespace game::test
