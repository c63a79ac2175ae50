/*
 * Lists the gifts handed over at showing and turns the two buttons into two ways out. OK goes on
 * at once, while Cancel asks first and onLeaveAnswer() decides. Both ways end in hide(), after
 * either the continue event or the exit command has been sent.
 */
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"

#include <string>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/event/Event.h"
#include "runtime/input/MouseEvent.h"

namespace game {

// The three numbers belong together: 4 columns times 100 make the page width of 400.
WudishouxueMidRewardsWindow::WudishouxueMidRewardsWindow()
    : BattleRewardsWindow({GIFT_COLUMNS, GIFT_PAGE_WIDTH, GIFT_X_SPACE}) {}

WudishouxueMidRewardsWindow::~WudishouxueMidRewardsWindow() = default;

void WudishouxueMidRewardsWindow::onShow() {
    BattleRewardsWindow::onShow();
    showGifts(dataFromShow());
}

void WudishouxueMidRewardsWindow::onClick(rt::MouseEvent& event) {
    // Calls IOSWindow directly, so a click handler of BattleRewardsWindow would not run for this
    // window.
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
    // Any answer but YES counts as going on to the next wave; it does not bring the player back to
    // the choice.
    if (event.button() != orvane::MsgBox::YES) {
        goOn();
        return;
    }
    orvane::MVCCharge::Instance().sendCommand<ExitBattleCommand>();
    hide();
}

} // namespace game
