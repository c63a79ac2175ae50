#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"

#include <string>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/comps/BattleGiftItem.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/event/Event.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

bool hits(const rt::Ref<orvane::KUIButton>& button, rt::MouseEvent& event) {
    return button && button->visible() && button->contains(dynamic_cast<rt::DisplayObject*>(event.target()));
}

} // namespace

void WudishouxueMidRewardsWindow::declare(rt::Describer<WudishouxueMidRewardsWindow>& d) {
    d.variable("bnOK", &WudishouxueMidRewardsWindow::bnOK);
    d.variable("bnCancel", &WudishouxueMidRewardsWindow::bnCancel);
    d.variable("listGifts", &WudishouxueMidRewardsWindow::listGifts);
    orvane::inject(d, "battleModel", &WudishouxueMidRewardsWindow::battleModel);
}

WudishouxueMidRewardsWindow::WudishouxueMidRewardsWindow() : IOSWindow(true) {
    setClearOnHide(true);
}

WudishouxueMidRewardsWindow::~WudishouxueMidRewardsWindow() = default;

void WudishouxueMidRewardsWindow::initView() {
    setUpGiftList();
    IOSWindow::initView();
}

void WudishouxueMidRewardsWindow::setUpGiftList() {
    if (!listGifts)
        return;
    listGifts->setInitValue(BattleGiftItem::LAYOUT, orvane::rendererOf<BattleGiftItem>());
    listGifts->setDirection(orvane::DynamicList::H);
    listGifts->rows = 1;
    listGifts->columns = GIFT_COLUMNS;
    listGifts->pageWidth = GIFT_PAGE_WIDTH;
    listGifts->itemXSpace = GIFT_X_SPACE;
    listGifts->forceToPageIndex = false;
    listGifts->forceArea = true;
    listGifts->touchSlideBeginWithChildren = true;
}

void WudishouxueMidRewardsWindow::onShow() {
    IOSWindow::onShow();
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
    if (listGifts)
        listGifts->setDataSource(dataFromShow());
}

void WudishouxueMidRewardsWindow::onClick(rt::MouseEvent& event) {
    IOSWindow::onClick(event);
    if (hits(bnOK, event))
        goOn();
    else if (hits(bnCancel, event))
        askToLeave();
}

// The cave's control hears the window and opens the sixth wave.
void WudishouxueMidRewardsWindow::goOn() {
    dispatchEvent(rt::make<rt::Event>(CONTINUE_NEXT_LEVEL));
    hide();
}

void WudishouxueMidRewardsWindow::askToLeave() {
    orvane::MsgBox::ask(Language::getDisplayText(LangKeyWords::WANT_EXIT3),
                        Language::getDisplayText(LangKeyWords::IMPORTANT), "",
                        orvane::MsgBoxCallback::of(this, &WudishouxueMidRewardsWindow::onLeaveAnswer));
}

// The first five waves are granted already; leaving loses nothing.
void WudishouxueMidRewardsWindow::onLeaveAnswer(orvane::MsgBoxEvent& event) {
    if (event.button() != orvane::MsgBox::YES) {
        goOn();
        return;
    }
    orvane::MVCCharge::Instance().sendCommand<ExitBattleCommand>();
    hide();
}

void WudishouxueMidRewardsWindow::releaseView() {
    if (listGifts)
        listGifts->dispose();
    IOSWindow::releaseView();
}

} // namespace game
