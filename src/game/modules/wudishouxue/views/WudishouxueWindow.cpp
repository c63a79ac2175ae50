/*
 * Shows the level list with a panel for the selected level and passes start and sweep clicks to
 * the model. initView sets up the lists and asks for the levels; the answer returns through the
 * arData binding to refreshLevels. When the rows are built, onItemsComplete selects the first, and
 * a selection goes through onLevelSelected to m_currentLevel, from which refreshPanel and
 * openLevel work. A change made while the window is closed waits in the model's DataChanged until
 * onShow.
 */
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/beast/views/SimpleBeastIconListItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "game/modules/wudishouxue/views/WudishouxueItemView.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

void showText(const rt::Ref<rt::TextField>& field, const std::string& text) {
    if (field)
        field->setText(text);
}

// An empty text stands for a tip that is not there, so a level with two tips blanks the third
// field instead of leaving the last level's text in it.
std::string giftTipAt(const CwudishouxueVo& row, std::size_t index) {
    const rt::ValueArray* tips = row.giftTip.asArray();
    return tips && index < tips->dense.size() ? tips->dense[index].toString() : std::string();
}

} // namespace

void WudishouxueWindow::declare(rt::Describer<WudishouxueWindow>& d) {
    d.variable("listLevels", &WudishouxueWindow::listLevels);
    d.variable("listBeast", &WudishouxueWindow::listBeast);
    d.variable("txtTimes", &WudishouxueWindow::txtTimes);
    d.variable("txtEnergy", &WudishouxueWindow::txtEnergy);
    d.variable("txtExp", &WudishouxueWindow::txtExp);
    d.variable("txtCoins", &WudishouxueWindow::txtCoins);
    d.variable("txtReward1", &WudishouxueWindow::txtReward1);
    d.variable("txtReward2", &WudishouxueWindow::txtReward2);
    d.variable("txtReward3", &WudishouxueWindow::txtReward3);
    d.variable("bnStart", &WudishouxueWindow::bnStart);
    d.variable("bnSweep", &WudishouxueWindow::bnSweep);
    d.variable("bnQuitWindow", &WudishouxueWindow::bnQuitWindow);
    d.variable("mcSweep", &WudishouxueWindow::mcSweep);
    orvane::inject(d, "wudiModel", &WudishouxueWindow::wudiModel);
    orvane::inject(d, "mainModel", &WudishouxueWindow::mainModel);
    orvane::binding<WudishouxueModel>(d, "arData", "onLevelsChanged", &WudishouxueWindow::onLevelsChanged);
}

// Modal and exclusive; the hub hides its main menus, top bar and avatar bar while it shows.
WudishouxueWindow::WudishouxueWindow() : GWindow(true, true, true, false, true, true) {}

// ---- building ----

void WudishouxueWindow::initView() {
    setUpLists();
    takeSweepPane();
    GWindow::initView();
    if (rt::Ref<WudishouxueModel> model = wudiModel.lock())
        model->requestInitData();
    // Tells the onShow that follows that a request is already out. If its answer is still awaited
    // then, dataReceived() is false, and without the flag the same show would ask twice.
    m_fetchedOnBuild = true;
}

void WudishouxueWindow::setUpLists() {
    if (listLevels) {
        listLevels->setInitValue(WudishouxueItemView::LAYOUT, orvane::rendererOf<WudishouxueItemView>());
        listLevels->setDirection(orvane::DynamicList::V);
        listLevels->rows = LIST_ROWS;
        listLevels->columns = 1;
        listLevels->itemYSpace = LIST_ROW_SPACE;
        listLevels->pageHeight = LIST_PAGE_HEIGHT;
        listLevels->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                     rt::listener(this, &WudishouxueWindow::onLevelSelected));
    }
    if (listBeast)
        listBeast->setInitValue(BEAST_SLOTS, orvane::rendererOf<SimpleBeastIconListItem>());
}

// The pane waits hidden at the window's middle, which is the screen's.
void WudishouxueWindow::takeSweepPane() {
    if (!mcSweep || !mcSweep->skin())
        return;
    mcSweep->setVisible(false);
    mcSweep->moveTo(0, 0);
    // Remembered here because close() takes the pane out of its parent, after which the skin can
    // no longer name it. While it is null, sweepFinish does nothing.
    m_sweepHolder = mcSweep->skin()->parent();
}

// Placed first, so that the modal cover is drawn from the window's final place.
void WudishouxueWindow::doLayoutLater() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    GWindow::doLayoutLater();
}

// ---- showing ----

void WudishouxueWindow::onShow() {
    GWindow::onShow();
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    // A fetch that was refused, or never answered, is asked again rather than leaving the cave
    // empty for the rest of the run.
    if (model && !model->dataReceived() && !m_fetchedOnBuild)
        model->requestInitData();
    // Spent by the first show, so later shows without an answer ask again.
    m_fetchedOnBuild = false;
    // The list is rebuilt only after a change, so a plain reopening does not reset the selection.
    if (model && model->DataChanged)
        refreshLevels();
    showBeasts();
    refreshPanel();
}

void WudishouxueWindow::onLevelsChanged() {
    // A hidden window leaves DataChanged set, and the next onShow does the refresh.
    if (isViewInited() && isShow())
        refreshLevels();
}

void WudishouxueWindow::refreshLevels() {
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    if (!listLevels || !model)
        return;
    std::vector<rt::Value> rows;
    for (const rt::Ref<WudishouxueLevelVO>& level : model->arData())
        rows.emplace_back(level);
    // The flag stops a second refresh, arriving before the rows are done, from adding the listener
    // again; an empty list is not waited for. The listener is added before setDataSource so that a
    // completion during that call is not missed.
    if (!m_listening && !rows.empty()) {
        listLevels->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                     rt::listener(this, &WudishouxueWindow::onItemsComplete));
        m_listening = true;
    }
    listLevels->setDataSource(rt::Value::array(std::move(rows)));
    model->DataChanged = false;
}

void WudishouxueWindow::onItemsComplete(orvane::CompEvent&) {
    // Removed at once, so that a completion not started by refreshLevels does not throw the
    // selection back to the first row.
    listLevels->removeEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &WudishouxueWindow::onItemsComplete));
    m_listening = false;
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    // Rows that finish building after the window has closed are built again at its next show,
    // which selects and glows then.
    if (!isShow()) {
        if (model)
            model->DataChanged = true;
        return;
    }
    listLevels->setSelectedIndex(0);
    playUnlockEffect();
}

void WudishouxueWindow::playUnlockEffect() {
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    if (!model || model->newUnlockID <= 0)
        return;
    for (const rt::Ref<orvane::ListItem>& item : listLevels->allItems()) {
        auto* row = dynamic_cast<WudishouxueItemView*>(item.get());
        rt::Ref<WudishouxueLevelVO> level = row ? row->level() : nullptr;
        // Compares record ids, not table ids: after a final answer with nextId 57, the row whose
        // stateData->id is 57 glows.
        if (level && level->stateData && level->stateData->id == model->newUnlockID) {
            row->showUnlockEffect();
            break;
        }
    }
    // Cleared even if no row matched, so the glow belongs to this build alone and a later rebuild
    // does not repeat it.
    model->newUnlockID = 0;
}

void WudishouxueWindow::onLevelSelected(orvane::CompEvent& event) {
    auto* row = dynamic_cast<WudishouxueItemView*>(event.data().as<orvane::ListItem>().get());
    if (!row)
        return;
    // Holds the level object itself rather than an index, so a later refreshPanel sees the passed
    // and todayPlay marks that the model has set on it.
    m_currentLevel = row->level();
    refreshPanel();
}

void WudishouxueWindow::showBeasts() {
    rt::Ref<MainModel> main = mainModel.lock();
    if (!listBeast || !main)
        return;
    std::vector<rt::Value> beasts;
    for (const rt::Ref<UnitVO>& beast : main->getBeastsInBattle())
        beasts.emplace_back(beast);
    listBeast->setDataSource(rt::Value::array(std::move(beasts)));
}

void WudishouxueWindow::refreshPanel() {
    // Before the first selection there is no level, and the panel keeps what it shows.
    if (!m_currentLevel || !m_currentLevel->cdata)
        return;
    const CwudishouxueVo& row = *m_currentLevel->cdata;
    showText(txtTimes, m_currentLevel->playedToday() ? NO_PLAYS_LEFT : PLAYS_LEFT);
    showText(txtEnergy, std::to_string(row.energy));
    showText(txtExp, std::to_string(row.exp));
    showText(txtCoins, std::to_string(row.coins));
    showText(txtReward1, giftTipAt(row, 0));
    showText(txtReward2, giftTipAt(row, 1));
    showText(txtReward3, giftTipAt(row, 2));
    // onClick tests this visibility too, so a level not yet passed cannot be swept from here.
    if (bnSweep)
        bnSweep->setVisible(m_currentLevel->passed());
}

// ---- buttons ----

rt::Ref<WudishouxueLevelVO> WudishouxueWindow::openLevel() const {
    // Null for no selection as well as for a locked level, so onClick needs only one test for
    // both.
    return m_currentLevel && !m_currentLevel->locked() ? m_currentLevel : nullptr;
}

void WudishouxueWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    rt::Ref<WudishouxueLevelVO> level = openLevel();
    if (!model || !level)
        return;
    if (bnStart && ClickTarget::within(event, bnStart.get()))
        model->wudishouxueStart(level);
    else if (bnSweep && bnSweep->visible() && ClickTarget::within(event, bnSweep.get()))
        model->requestSweep(level);
}

void WudishouxueWindow::sweepFinish(const rt::Ref<GetThingsVO>& gains) {
    // An answer that arrives after the window has closed is not shown; the finish command has
    // already sent its gains to the role.
    if (!mcSweep || !mcSweep->skin() || !m_sweepHolder || !isShow())
        return;
    // On top of everything of the window.
    m_sweepHolder->addChild(mcSweep->skin());
    mcSweep->show(gains);
}

} // namespace game
