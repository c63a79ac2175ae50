/*
 * Lists the user's mails and hands a chosen one to the detail pane. Each show closes an old pane,
 * sets the list up if needed and requests the mails; the binding on the model's mails then brings
 * control to updateEnergy, which fills the list. laidOut_ guards this path, as the mails can
 * change while the view is not set up.
 */
#include "game/modules/main/views/MainMailWindow.h"

#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/MainEmainItemView.h"
#include "game/modules/main/views/MainMailDetailView.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"

namespace game {

void MainMailWindow::declare(rt::Describer<MainMailWindow>& d) {
    d.variable("listMail", &MainMailWindow::listMail);
    orvane::inject(d, "mcMailDetail", &MainMailWindow::mcMailDetail);
    d.variable("bnQuitWindow", &MainMailWindow::bnQuitWindow);
    d.variable("mcNoMail", &MainMailWindow::mcNoMail);
    orvane::inject(d, "mainModel", &MainMailWindow::mainModel);
    orvane::binding<MainModel>(d, "mails", "updateEnergy", &MainMailWindow::updateEnergy);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows.
MainMailWindow::MainMailWindow() : GWindow(true, true, true, false, false, true) {}

void MainMailWindow::onShow() {
    GWindow::onShow();
    if (rt::Ref<MainMailDetailView> detail = mcMailDetail.lock())
        detail->close();
    if (!laidOut_)
        layOut();
    // The note stays hidden while the request is under way; updateEnergy decides about it from the
    // mails.
    if (mcNoMail)
        mcNoMail->setVisible(false);
    mainModel->requestEmailList();
}

void MainMailWindow::layOut() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    if (listMail) {
        listMail->setInitValue(MainEmainItemView::LAYOUT, orvane::rendererOf<MainEmainItemView>());
        listMail->setDirection(orvane::DynamicList::V);
        listMail->columns = 1;
        listMail->rows = MAIL_ROWS;
        listMail->itemYSpace = MAIL_ROW_SPACE;
        listMail->pageHeight = MAIL_PAGE_HEIGHT;
        listMail->forceArea = true;
        listMail->forceToPageIndex = false;
        listMail->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                   rt::listener(this, &MainMailWindow::onMailSelected));
        // A tap on the mail chosen before opens it again once its pane has closed.
        listMail->addEventListener(orvane::CompEvent::ITEM_CLICK,
                                   rt::listener(this, &MainMailWindow::onMailSelected));
    }
    // Set last, so that updateEnergy fills the list only after its renderer, direction and rows
    // are in place.
    laidOut_ = true;
}

void MainMailWindow::updateEnergy() {
    if (!laidOut_ || !listMail)
        return;
    std::vector<rt::Value> mails;
    for (const rt::Ref<EmailVO>& mail : mainModel->mails())
        mails.emplace_back(mail);
    // Read before the vector is moved into the list's data, after which its content can't be
    // relied on.
    const bool none = mails.empty();
    if (mcNoMail)
        mcNoMail->setVisible(none);
    // An empty answer empties the list too, so that no claimed or deleted mail lingers.
    listMail->setDataSource(rt::Value::array(std::move(mails)));
}

// Serves both list events, so one tap may arrive here twice. The second call finds the same mail
// already shown and skips it; a tap after the pane has closed passes, because isShown is then
// false.
void MainMailWindow::onMailSelected(orvane::CompEvent& event) {
    rt::Ref<orvane::ListItem> item = event.data().as<orvane::ListItem>();
    rt::Ref<MainMailDetailView> detail = mcMailDetail.lock();
    if (!item || !detail)
        return;
    rt::Ref<EmailVO> mail = item->data().as<EmailVO>();
    if (!detail->isShown() || detail->mail() != mail)
        detail->show(mail);
}

void MainMailWindow::rewardGetSuccess() {
    if (!listMail)
        return;
    // Only the row is removed here. The model's mails are untouched, and the next updateEnergy
    // rebuilds the list from them.
    if (orvane::ListItem* chosen = listMail->selection())
        listMail->removeItem(rt::Ref<orvane::ListItem>(chosen));
}

void MainMailWindow::releaseView() {
    // The pane stands on the top-bar layer, outside this window, so it would not leave the screen
    // along with it.
    if (rt::Ref<MainMailDetailView> detail = mcMailDetail.lock())
        detail->close();
    if (listMail)
        listMail->dispose();
    // Makes the next show configure the list and attach its listeners again.
    laidOut_ = false;
    GWindow::releaseView();
}

} // namespace game
