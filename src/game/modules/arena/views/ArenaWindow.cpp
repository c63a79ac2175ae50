/*
 * Fills one paged list from either of two model lists and turns a selected row into the opponent
 * of a challenge. The binding's refresh and a change to the my-rank tab both end in fillMyRank,
 * which sets the rows, then the texts, then arms a timer that selects a default row. A selection,
 * by tap or by timer, comes back through onRowSelected to setOpponent, and challenge reads what
 * that stored. m_built, set last in initView and dropped in releaseView, gates refresh, tab
 * changes and the timer. hide undoes both the choice and the rows.
 */
#include "game/modules/arena/views/ArenaWindow.h"

#include <string>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/components/UnitIcon.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/vo/WindowVO.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/arena/views/ArenaBeastViewWin.h"
#include "game/modules/arena/views/ArenaRankItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/shop/ShopModule.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void ArenaWindow::declare(rt::Describer<ArenaWindow>& d) {
    d.variable("bnRank", &ArenaWindow::bnRank);
    d.variable("bnMyRank", &ArenaWindow::bnMyRank);
    d.variable("listRank", &ArenaWindow::listRank);
    d.variable("txtTimes", &ArenaWindow::txtTimes);
    d.variable("txtScore", &ArenaWindow::txtScore);
    d.variable("txtMyName", &ArenaWindow::txtMyName);
    d.variable("txtMyLevel", &ArenaWindow::txtMyLevel);
    d.variable("txtMyForce", &ArenaWindow::txtMyForce);
    d.variable("txtMyRank", &ArenaWindow::txtMyRank);
    d.variable("ldMySymbol", &ArenaWindow::ldMySymbol);
    d.variable("txtOpponentName", &ArenaWindow::txtOpponentName);
    d.variable("txtOpponentLevel", &ArenaWindow::txtOpponentLevel);
    d.variable("txtOpponentForce", &ArenaWindow::txtOpponentForce);
    d.variable("ldOpponentSymbol", &ArenaWindow::ldOpponentSymbol);
    d.variable("bnChallenge", &ArenaWindow::bnChallenge);
    d.variable("bnScore", &ArenaWindow::bnScore);
    d.variable("bnQuitWindow", &ArenaWindow::bnQuitWindow);
    d.variable("txtCountDown", &ArenaWindow::txtCountDown);
    // The panel and both models are held weakly: each use locks them first and copes with getting
    // none.
    orvane::inject(d, "mcBeastViewWin", &ArenaWindow::mcBeastViewWin);
    orvane::inject(d, "arenaModel", &ArenaWindow::arenaModel);
    orvane::inject(d, "mainModel", &ArenaWindow::mainModel);
    orvane::binding<ArenaModel>(d, "arenaRank10", "refresh", &ArenaWindow::refresh);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows, and keeps the
// city and the top bar.
ArenaWindow::ArenaWindow() : GWindow(true, true, true, false, false, true) {}

// The base builds the view first, since everything after it works on the parts of the layout.
// clearOpponent blanks the opponent's texts and symbol until a row is chosen.
void ArenaWindow::initView() {
    GWindow::initView();
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    setUpList();
    setUpTabs();
    clearOpponent();
    if (rt::Ref<ArenaBeastViewWin> panel = mcBeastViewWin.lock())
        panel->hide();
    // The symbols take the taps themselves, not the icons in them.
    for (rt::DisplayObjectContainer* holder : {ldMySymbol.get(), ldOpponentSymbol.get()})
        if (holder)
            holder->setMouseChildren(false);
    // Set last, so that a refresh or tab change arriving during the set-up is turned away by
    // viewReady.
    m_built = true;
}

void ArenaWindow::setUpList() {
    if (!listRank)
        return;
    listRank->setInitValue(ArenaRankItem::LAYOUT, orvane::rendererOf<ArenaRankItem>());
    listRank->setDirection(orvane::DynamicList::V);
    listRank->columns = 1;
    listRank->rows = LIST_ROWS;
    listRank->itemYSpace = ROW_HEIGHT;
    listRank->pageHeight = LIST_PAGE_HEIGHT;
    // Rows are placed by index alone: row 3 lies at y = 300. With a page height of 400, four rows
    // fit in view. selectDefaultOpponent scrolls by the same ROW_HEIGHT, so the two must change
    // together.
    listRank->setItemLocationFun([](int index) {
        return rt::Point{0, static_cast<double>(index * ROW_HEIGHT)};
    });
    listRank->setNumItemsOnce(0);
    listRank->forceArea = true;
    listRank->noOutOfBounds = true;
    listRank->forceToPageIndex = false;
    listRank->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                               rt::listener(this, &ArenaWindow::onRowSelected));
}

// The cards go in as bnRank, then bnMyRank, to match TAB_TOP (0) and TAB_MY_RANK (1); another
// order would swap the lists that onTabChange shows.
void ArenaWindow::setUpTabs() {
    m_tabs = rt::make<orvane::TabCardGroup>();
    for (const rt::Ref<orvane::TabCard>& card : {bnRank, bnMyRank})
        if (card)
            m_tabs->addCard(card);
    m_tabs->addEventListener(rt::Event::CHANGE, rt::listener(this, &ArenaWindow::onTabChange));
}

// True only between initView and releaseView and while the window shows. Callers may use listRank
// and m_tabs without further null checks once this holds.
bool ArenaWindow::viewReady() const {
    return m_built && isShow() && listRank && m_tabs;
}

// A truthy parameter asks the model for new standings and meanwhile fills only the texts, from
// what the models already hold. Otherwise the lists at hand are shown at once through refresh.
void ArenaWindow::onShow() {
    GWindow::onShow();
    const rt::Value& param = dataFromShow();
    if (param.toBool()) {
        // The lists fill when the answer's publication arrives.
        if (rt::Ref<ArenaModel> model = arenaModel.lock())
            model->requestData();
        fillTexts();
        return;
    }
    refresh();
}

void ArenaWindow::refresh() {
    if (!viewReady())
        return;
    // When the my-rank tab is already selected there is no tab change to rely on, so the list is
    // filled directly. From the other tab, selecting the index leads through onTabChange to the
    // same fillMyRank, which is why it is not called here as well.
    if (m_tabs->selectedIndex() == TAB_MY_RANK)
        fillMyRank();
    else
        m_tabs->setSelectedIndex(TAB_MY_RANK);
}

void ArenaWindow::onTabChange(rt::Event&) {
    if (!viewReady())
        return;
    if (m_tabs->selectedIndex() == TAB_MY_RANK) {
        fillMyRank();
        return;
    }
    rt::Ref<ArenaModel> model = arenaModel.lock();
    // A pending default row is an index into the my-rank list. Left running, the timer would
    // select that index among the ten best instead. An opponent already chosen stays chosen across
    // the change of tabs.
    cancelDefaultChoice();
    listRank->setDataSource(model ? model->arenaRank10() : rt::Value::array());
    // The best ten read from the first place.
    listRank->setVerticalPosition(0);
    fillTexts();
}

// The rows are set before the default choice is armed, because the timer later checks its row
// against the list's item count. Without a model the list becomes empty.
void ArenaWindow::fillMyRank() {
    rt::Ref<ArenaModel> model = arenaModel.lock();
    listRank->setDataSource(model ? model->arenaMyRank() : rt::Value::array());
    fillTexts();
    chooseDefaultOpponent();
}

// The challenge count reads 0 without a model. Without a current role the method stops there, and
// the player's other texts and symbol keep what they last showed.
void ArenaWindow::fillTexts() {
    rt::Ref<ArenaModel> model = arenaModel.lock();
    rt::Ref<MainModel> main = mainModel.lock();
    if (txtTimes)
        txtTimes->setText(std::to_string(model ? model->challengeTime() : 0));
    const RoleVO* me = main && main->currentRoleVO() ? main->currentRoleVO().get() : nullptr;
    if (!me)
        return;
    if (txtScore)
        txtScore->setText(std::to_string(me->score));
    if (txtMyName)
        txtMyName->setText(me->name);
    if (txtMyLevel)
        txtMyLevel->setText(std::to_string(me->level));
    if (txtMyForce)
        txtMyForce->setText(std::to_string(me->fighting));
    if (txtMyRank)
        txtMyRank->setText(std::to_string(me->challengeSort));
    showSymbol(ldMySymbol.get(), m_mySymbol, me->cunitId);
}

// Picks the row to preselect and arms the timer; an opponent already chosen is left alone, so a
// refresh does not replace the player's choice. Without a role or a model nothing is armed.
void ArenaWindow::chooseDefaultOpponent() {
    if (m_Opponent)
        return;
    rt::Ref<MainModel> main = mainModel.lock();
    rt::Ref<ArenaModel> model = arenaModel.lock();
    if (!main || !main->currentRoleVO() || !model)
        return;
    const RoleVO& me = *main->currentRoleVO();
    // For a player in first place nobody stands above, so row 1, just below the player's own row
    // 0, is taken. For anyone else it is the row just above their own: found at index 10, the
    // default is row 9.
    int row = 1;
    if (me.challengeSort > 1) {
        row = -1;
        const rt::Value& list = model->arenaMyRank();
        for (std::size_t i = 0; i < list.size(); ++i) {
            rt::Ref<RoleAndBeastsVO> entry = list[i].as<RoleAndBeastsVO>();
            if (entry && entry->role && entry->role->id == me.id) {
                row = static_cast<int>(i) - 1;
                break;
            }
        }
        // Negative when the player is not in the list, or stands at index 0 with no row above;
        // then no default is chosen.
        if (row < 0)
            return;
    }
    // Drops an earlier timer before a new one is set, so at most one is pending. It also resets
    // m_defaultRow, so the new row has to be stored after it.
    cancelDefaultChoice();
    m_defaultRow = row;
    m_defaultTimer = rt::Host::current().scheduler().setTimeout(
        DEFAULT_OPPONENT_DELAY_MS, rt::Scheduler::Task::of(this, &ArenaWindow::selectDefaultOpponent));
}

bool ArenaWindow::choosingDefault() const {
    return m_defaultTimer != 0 && rt::Host::current().scheduler().hasTimeout(m_defaultTimer);
}

void ArenaWindow::selectDefaultOpponent() {
    // The timer has fired, so its id is forgotten first; cancelDefaultChoice then has nothing to
    // clear.
    m_defaultTimer = 0;
    // A window hidden in the meantime has an empty list and chooses nobody.
    if (!viewReady() || m_defaultRow < 0 || m_defaultRow >= listRank->numItems())
        return;
    // The selection is reported to onRowSelected like a tap, and that is what sets the opponent.
    // The scroll then puts the row at the top of the page: row 9 gives 900.
    listRank->setSelectedIndex(m_defaultRow);
    listRank->setVerticalPosition(m_defaultRow * ROW_HEIGHT);
}

// May be called with nothing pending: an id of 0 stands for no timer, and a row of -1 is refused
// by selectDefaultOpponent.
void ArenaWindow::cancelDefaultChoice() {
    if (m_defaultTimer != 0)
        rt::Host::current().scheduler().clearTimeout(m_defaultTimer);
    m_defaultTimer = 0;
    m_defaultRow = -1;
}

void ArenaWindow::onRowSelected(orvane::CompEvent& event) {
    rt::Ref<orvane::ListItem> item = event.data().as<orvane::ListItem>();
    if (!item)
        return;
    // A row whose data is not a ranked role leaves the current opponent as it was.
    if (rt::Ref<RoleAndBeastsVO> entry = item->data().as<RoleAndBeastsVO>())
        setOpponent(entry);
}

// An entry without a role is refused before anything changes, so the stored opponent and the texts
// shown stay in step.
void ArenaWindow::setOpponent(const rt::Ref<RoleAndBeastsVO>& opponent) {
    if (!opponent || !opponent->role)
        return;
    m_Opponent = opponent;
    const RoleVO& role = *opponent->role;
    if (txtOpponentName)
        txtOpponentName->setText(role.name);
    if (txtOpponentLevel)
        txtOpponentLevel->setText(std::to_string(role.level));
    if (txtOpponentForce)
        txtOpponentForce->setText(std::to_string(role.fighting));
    showSymbol(ldOpponentSymbol.get(), m_opponentSymbol, role.cunitId);
}

void ArenaWindow::clearOpponent() {
    m_Opponent = nullptr;
    for (const rt::Ref<rt::TextField>& text : {txtOpponentName, txtOpponentLevel, txtOpponentForce})
        if (text)
            text->setText({});
    clearSymbol(ldOpponentSymbol.get(), m_opponentSymbol);
}

// The first target that holds the click wins, so one click starts one action. The base handles the
// event before any of them.
void ArenaWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    rt::Ref<ArenaBeastViewWin> panel = mcBeastViewWin.lock();
    if (bnChallenge && ClickTarget::within(event, bnChallenge.get())) {
        challenge();
    } else if (bnScore && ClickTarget::within(event, bnScore.get())) {
        sendCommand<OpenWindowCommand>(
            rt::Value(WindowVO::of<ShopModule>(rt::Value(ShopModule::TYPE_SCORE))));
    } else if (ldMySymbol && ClickTarget::within(event, ldMySymbol.get())) {
        if (rt::Ref<MainModel> main = mainModel.lock(); main && panel)
            panel->show(main->meRoleAndBeast());
    } else if (ldOpponentSymbol && ClickTarget::within(event, ldOpponentSymbol.get())) {
        // With no opponent chosen, a tap on the empty symbol does nothing.
        if (panel && m_Opponent)
            panel->show(m_Opponent);
    }
}

// Each refusal shows a bubble and leaves the window open, so another row can be picked. Roles are
// compared by id, because the player's own row in the list need not be the same object as the
// current role.
void ArenaWindow::challenge() {
    rt::Ref<MainModel> main = mainModel.lock();
    if (!m_Opponent || !m_Opponent->role) {
        QBubbleText::createSimple(Language::getDisplayText(LANG_NO_OPPONENT));
        return;
    }
    if (main && main->currentRoleVO() && m_Opponent->role->id == main->currentRoleVO()->id) {
        QBubbleText::createSimple(Language::getDisplayText(LANG_OPPONENT_IS_ME));
        return;
    }
    // A reference of its own keeps the opponent alive to the end of this method, since hide clears
    // m_Opponent.
    rt::Ref<RoleAndBeastsVO> opponent = m_Opponent;
    if (rt::Ref<ArenaModel> model = arenaModel.lock())
        model->requestChallenge(opponent, ArenaModel::CHALLENGE_RANKED);
    hide();
}

// The timer is stopped before the rows go. Forgetting the opponent matters for the next opening
// too: chooseDefaultOpponent does nothing while one is set.
void ArenaWindow::hide() {
    cancelDefaultChoice();
    if (listRank)
        listRank->setDataSource(rt::Value::array());
    clearOpponent();
    if (rt::Ref<ArenaBeastViewWin> panel = mcBeastViewWin.lock())
        panel->hide();
    GWindow::hide();
}

// The former icon is disposed before the new one replaces it, so each holder shows one icon at a
// time. kept is the window's own field, passed by reference and reassigned here.
void ArenaWindow::showSymbol(rt::DisplayObjectContainer* holder, rt::Ref<BmpMCIcon>& kept, int cunitId) {
    clearSymbol(holder, kept);
    kept = rt::make<UnitIcon>(std::to_string(cunitId));
    // The window holds the icon in kept and disposes it itself in clearSymbol.
    kept->autoDispose = false;
    if (holder)
        holder->addChild(kept);
}

// Takes the icon off the holder before disposing it. A missing holder does not stop the icon from
// being disposed, and a second call finds kept empty and does nothing to it.
void ArenaWindow::clearSymbol(rt::DisplayObjectContainer* holder, rt::Ref<BmpMCIcon>& kept) {
    if (holder)
        holder->removeChildren();
    if (kept) {
        kept->dispose();
        kept = nullptr;
    }
}

// The window's own parts go before the base releases the view, while the holders and the list can
// still be reached. With m_built false, viewReady refuses calls until initView has run again.
void ArenaWindow::releaseView() {
    cancelDefaultChoice();
    m_Opponent = nullptr;
    clearSymbol(ldMySymbol.get(), m_mySymbol);
    clearSymbol(ldOpponentSymbol.get(), m_opponentSymbol);
    if (m_tabs) {
        m_tabs->dispose();
        m_tabs = nullptr;
    }
    if (listRank)
        listRank->dispose();
    m_built = false;
    GWindow::releaseView();
}

} // namespace game
