/*
 * Runs the rank list from two tab groups whose CHANGE events feed one path: a new kind forces the
 * view around the player, and a view change checks the arena level, requests missing rows and
 * fills the list. The first onShow() builds the list and tabs, and choosing the gold tab there
 * starts that path; later shows start it directly. The rows live in RankListModel, while the
 * window keeps only the chosen tabs and the last accepted kind. An answer enters through
 * dataReceived(), which fills from the tabs chosen at that moment.
 */
#include "game/modules/rank/views/RankListWindow.h"

#include "game/common/language/Language.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rank/models/RankListModel.h"
#include "game/modules/rank/views/RankListItem.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RankListWindow::declare(rt::Describer<RankListWindow>& d) {
    d.variable("listRank", &RankListWindow::listRank);
    d.variable("bnGold", &RankListWindow::bnGold);
    d.variable("bnLevel", &RankListWindow::bnLevel);
    d.variable("bnAttack", &RankListWindow::bnAttack);
    d.variable("bnArena", &RankListWindow::bnArena);
    d.variable("bnMyRank", &RankListWindow::bnMyRank);
    d.variable("bnTop", &RankListWindow::bnTop);
    d.variable("bnQuitWindow", &RankListWindow::bnQuitWindow);
    orvane::inject(d, "rankListModel", &RankListWindow::rankListModel);
    orvane::inject(d, "mainModel", &RankListWindow::mainModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows, and keeps the
// top bar.
RankListWindow::RankListWindow() : GWindow(true, true, true, false, false, true) {}

void RankListWindow::onShow() {
    GWindow::onShow();
    // kindTabs_ doubles as the mark of a built window: releaseView() sets it to null, so the next
    // show builds again.
    if (!kindTabs_) {
        // Choosing the first kind while building runs the kind change.
        build();
        return;
    }
    // The tabs keep their kind over a hide, but hide() has dropped the rows around the player, so
    // this run requests them anew.
    changeKind();
}

void RankListWindow::build() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    setUpList();
    setUpTabs();
}

void RankListWindow::setUpList() {
    if (!listRank)
        return;
    listRank->setInitValue(RankListItem::LAYOUT, orvane::rendererOf<RankListItem>());
    listRank->setDirection(orvane::DynamicList::V);
    listRank->columns = LIST_COLUMNS;
    listRank->rows = LIST_ROWS;
    listRank->itemYSpace = LIST_ROW_SPACE;
    // The page height is rows times spacing, 4 x 110 = 440, so these constants have to change
    // together.
    listRank->pageHeight = LIST_PAGE_HEIGHT;
    listRank->setNumItemsOnce(LIST_ROWS_A_FRAME);
}

void RankListWindow::setUpTabs() {
    // The view group must exist before the gold tab is chosen at the end of this method, because
    // changeKind() uses viewTabs_ without a null check.
    viewTabs_ = rt::make<orvane::TabCardGroup>();
    for (const rt::Ref<orvane::TabCard>& card : {bnMyRank, bnTop})
        if (card)
            viewTabs_->addCard(card);
    viewTabs_->addEventListener(rt::Event::CHANGE, rt::listener(this, &RankListWindow::onViewChange));
    kindTabs_ = rt::make<orvane::TabCardGroup>();
    // The order of the cards gives the KIND_ indexes: with all four present, gold is 0 and arena
    // is 3.
    for (const rt::Ref<orvane::TabCard>& card : {bnGold, bnLevel, bnAttack, bnArena})
        if (card)
            kindTabs_->addCard(card);
    kindTabs_->addEventListener(rt::Event::CHANGE, rt::listener(this, &RankListWindow::onKindChange));
    kindTabs_->setSelectedIndex(KIND_GOLD);
}

void RankListWindow::onKindChange(rt::Event&) {
    changeKind();
}

void RankListWindow::onViewChange(rt::Event&) {
    changeView();
}

// Either branch ends in changeView(): directly when the player's rows are already the chosen view,
// otherwise through the CHANGE event of the new selection.
void RankListWindow::changeKind() {
    // A kind always opens on the rows around the player.
    if (viewTabs_->selectedIndex() == VIEW_MY_RANK)
        changeView();
    else
        viewTabs_->setSelectedIndex(VIEW_MY_RANK);
}

void RankListWindow::changeView() {
    // Tabs count kinds from 0 and the model from 1, so the arena tab, index 3, is requested as
    // kind 4.
    const int kind = kindTabs_->selectedIndex();
    rt::Ref<RankListModel> model = rankListModel.lock();
    if (kind == orvane::TabCardGroup::NO_INDEX || !model)
        return;
    if (kind == KIND_ARENA && !arenaOpen()) {
        refuseArena();
        return;
    }
    // Until a kind not loaded arrives its list stays empty, rather than showing another kind's.
    if (model->myRankList(kind + 1).isNothing())
        model->requestData(kind + 1);
    fill();
    // Set only past the arena check, so it never names a refused kind. A role of level 9 that goes
    // from the level tab (1) to the arena tab (3) leaves it at 1, and refuseArena() returns there.
    lastKind_ = kind;
}

// Level 10 itself passes. Without a model or a current role the arena counts as closed.
bool RankListWindow::arenaOpen() const {
    rt::Ref<MainModel> main = mainModel.lock();
    return main && main->currentRoleVO() && main->currentRoleVO()->level >= ARENA_LEVEL;
}

void RankListWindow::refuseArena() {
    // Choosing the former tab raises CHANGE again, which brings that kind's rows back through
    // changeKind().
    kindTabs_->setSelectedIndex(lastKind_);
    orvane::MsgBox::alert(Language::getDisplayText(LANG_LEVEL_NEEDED, {rt::Value(ARENA_LEVEL)}),
                          Language::getDisplayText(LANG_LEVEL_NEEDED_TITLE));
}

void RankListWindow::fill() {
    rt::Ref<RankListModel> model = rankListModel.lock();
    if (!listRank || !model || !kindTabs_ || !viewTabs_)
        return;
    const int kind = kindTabs_->selectedIndex() + 1;
    const rt::Value& rows =
        viewTabs_->selectedIndex() == VIEW_TOP ? model->topList(kind) : model->myRankList(kind);
    listRank->setDataSource(rows.isNothing() ? rt::Value::array() : rows);
}

void RankListWindow::dataReceived() {
    // An answer that comes after the window closed leaves it as it is.
    if (!isShow())
        return;
    fill();
}

void RankListWindow::hide() {
    if (rt::Ref<RankListModel> model = rankListModel.lock())
        model->clearMyRanks();
    GWindow::hide();
}

void RankListWindow::releaseView() {
    for (rt::Ref<orvane::TabCardGroup>* tabs : {&kindTabs_, &viewTabs_})
        if (*tabs) {
            (*tabs)->dispose();
            *tabs = nullptr;
        }
    if (listRank)
        listRank->dispose();
    GWindow::releaseView();
}

} // namespace game
