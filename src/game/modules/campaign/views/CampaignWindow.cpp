/*
 * Shows the opened campaigns as pages and leads the first two guided battles. The campaign list
 * arrives through a binding and is parked until initView has set up the page list. Pages then
 * report back by events, which set the flags that scrolling and the guide wait for. The guide runs
 * from onShow through waitForFirstPage to checkGuide, which reads and writes the key in the model.
 * The marker registry and the new-stage flag are static in CampaignStageItem, so this window
 * empties them whenever its view goes.
 */
#include "game/modules/campaign/views/CampaignWindow.h"

#include <algorithm>

#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/CampaignItem.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

const std::string FIRST_BATTLE(RookieGuideKeyPointDefine::FIRST_CAMPAIGN_BATTLE);
const std::string SECOND_BATTLE(RookieGuideKeyPointDefine::SECOND_CAMPAIGN_BATTLE);

/// Nothing of the hub shows through: one opaque black pixel, stretched.
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

bool completed(const std::string& keyPoint) {
    return orvane::MVCCharge::Instance().fetchModel<RookieGuideModel>()->isGuideKLeyPointCompleted(keyPoint);
}

} // namespace

void CampaignWindow::declare(rt::Describer<CampaignWindow>& d) {
    d.variable("listCampaigns", &CampaignWindow::listCampaigns);
    d.variable("bnCloseWindow", &CampaignWindow::bnCloseWindow);
    d.variable("mcTitle", &CampaignWindow::mcTitle);
    d.variable("guideStart1stStage", &CampaignWindow::guideStart1stStage);
    d.variable("guideStart2ndStage", &CampaignWindow::guideStart2ndStage);
    d.variable("mcNewStageFlag", &CampaignWindow::mcNewStageFlag);
    d.variable("imgBackdrop", &CampaignWindow::imgBackdrop);
    orvane::inject(d, "campainModel", &CampaignWindow::campainModel);
    orvane::binding<CampaignModel>(d, "campaignsOpened", "initCampaigns", &CampaignWindow::initCampaigns);
}

// Modal and exclusive, and every part of the hub hides while it shows.
CampaignWindow::CampaignWindow() : GWindow(true, true, true, true, true, true) {
    modalPicture_ = rt::make<rt::BitmapData>(1, 1, false, OPAQUE_BLACK);
    setBindOnInit(true);
}

// A guide tip serves one showing: once it has been shown it ends itself when it leaves the stage
// (the map hides while the battle started from it runs) or when its step is done. A map whose tip
// has ended builds itself again before it shows, so that the guide can point at the stage anew.
void CampaignWindow::show(bool center, const rt::Value& data) {
    if (isViewInited() && !isShow() && aGuideTipEnded())
        releaseView();
    GWindow::show(center, data);
}

bool CampaignWindow::aGuideTipEnded() const {
    for (const rt::Ref<orvane::KUIGuideTip>* tip : {&guideStart1stStage, &guideStart2ndStage})
        if (*tip && (*tip)->disposed())
            return true;
    return false;
}

void CampaignWindow::initView() {
    // Comes before the list is set up, so that the shared flag is in place when the first markers
    // are drawn.
    takeNewStageFlag();
    setUpList();
    if (mcTitle)
        mcTitle->gotoAndStop(1);
    if (rt::DisplayObject* root = body())
        root->addEventListener(CampaignItem::FIRST_ITEM_COMPLETE,
                               rt::listener(this, &CampaignWindow::onFirstItemComplete));
    // From here on initCampaigns builds pages at once instead of parking the list.
    laidOut_ = true;
    GWindow::initView();
    // A list that came before the layout is built now. Moving it into the parameter empties the
    // member, so it is not built a second time.
    if (!m_pendingCampaigns.empty())
        initCampaigns(std::move(m_pendingCampaigns));
}

// Lifts the flag out of the layout and sets its position to 0,0, so that it sits at the origin of
// whichever marker takes it as a child. The static reference keeps it alive while it has no
// parent.
void CampaignWindow::takeNewStageFlag() {
    if (!mcNewStageFlag)
        return;
    if (rt::DisplayObjectContainer* parent = mcNewStageFlag->parent())
        parent->removeChild(*mcNewStageFlag);
    mcNewStageFlag->setX(0);
    mcNewStageFlag->setY(0);
    CampaignStageItem::newFlag() = mcNewStageFlag;
}

// One row and one column put a single campaign on a page, and items are created one at a time. The
// list therefore fills up after setDataSource, and its events tell this window how far it has
// come.
void CampaignWindow::setUpList() {
    if (!listCampaigns)
        return;
    listCampaigns->setDirection(orvane::DynamicList::H);
    listCampaigns->pageWidth = PAGE_WIDTH;
    listCampaigns->rows = 1;
    listCampaigns->columns = 1;
    listCampaigns->slideRatio = SLIDE_RATIO;
    listCampaigns->pageRatio = PAGE_RATIO;
    listCampaigns->setNumItemsOnce(1);
    listCampaigns->forceToPageIndex = true;
    listCampaigns->noOutOfBounds = true;
    listCampaigns->setInitValue(CampaignItem::LAYOUT, orvane::rendererOf<CampaignItem>());
    listCampaigns->addEventListener(orvane::CompEvent::PAGE_INDEX_CHANGED,
                                    rt::listener(this, &CampaignWindow::onPageChanged));
    listCampaigns->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &CampaignWindow::onItemsComplete));
}

// Replaces all pages. Before the layout is ready the list is only kept, and a later list
// overwrites an earlier one. Otherwise the markers of the old pages are forgotten and both
// progress flags go back to false, since the new pages have to report for themselves.
void CampaignWindow::initCampaigns(std::vector<rt::Ref<CampaignItemVO>> list) {
    if (!laidOut_ || !listCampaigns) {
        m_pendingCampaigns = std::move(list);
        return;
    }
    CampaignStageItem::clearHash();
    m_bListFirstItemCreated = false;
    m_bListCompeted = false;
    std::vector<rt::Value> pages;
    for (const rt::Ref<CampaignItemVO>& campaign : list)
        pages.emplace_back(campaign);
    listCampaigns->setDataSource(rt::Value::array(std::move(pages)));
    // Page 1 is set by hand so that the title and buttons are right before any page event comes.
    showPage(1);
    // A guide that waited for pages that had not come yet can start now; with no page at all
    // there is nothing to point at, and the window keeps its input.
    if (isShow() && guideWaiting_ && !list.empty())
        waitForFirstPage();
}

void CampaignWindow::addCampaign(const rt::Ref<CampaignItemVO>& item) {
    if (!laidOut_ || !listCampaigns || !item)
        return;
    listCampaigns->addItem(rt::Value(item));
    // Put off with callLater, so that the list can take in the new page before its last page is
    // asked for.
    callLater(orvane::handler(this, &CampaignWindow::scrollToLastPage));
}

void CampaignWindow::onPageChanged(rt::Event&) {
    if (listCampaigns)
        showPage(listCampaigns->indexPage());
}

// Pages count from 1, and the title's frame follows the page. On page 1 of 3 the up button is
// hidden and the down button shown; on page 3 of 3 it is the other way round.
void CampaignWindow::showPage(int page) {
    if (mcTitle)
        mcTitle->gotoAndStop(std::max(1, page));
    if (!listCampaigns || !listCampaigns->mcPageCtrlUI)
        return;
    rt::DisplayObjectContainer* control = listCampaigns->mcPageCtrlUI->skin();
    if (!control)
        return;
    if (rt::DisplayObject* up = control->getChildByName("bnPageUp"))
        up->setVisible(page > 1);
    if (rt::DisplayObject* down = control->getChildByName("bnPageDown"))
        down->setVisible(page < listCampaigns->totalPages());
}

void CampaignWindow::onItemsComplete(orvane::CompEvent&) {
    // Remembered so that onShow can move to the last page again when the list was finished in an
    // earlier showing.
    m_bListCompeted = true;
    callLater(orvane::handler(this, &CampaignWindow::scrollToLastPage));
}

void CampaignWindow::scrollToLastPage() {
    // A single page needs no move, but the title and buttons are still brought up to date below.
    if (listCampaigns && listCampaigns->totalPages() > 1)
        listCampaigns->setIndexPage(listCampaigns->totalPages());
    if (listCampaigns)
        showPage(listCampaigns->indexPage());
}

void CampaignWindow::onShow() {
    GWindow::onShow();
    // Drawn around its centre, which goes to the screen's; the back button keeps to the corner.
    ScreenCentrePlacement::apply(*this, bnCloseWindow.get());
    coverTheScreen();
    BGMnSE::Instance().playBGM(SoundSource(std::string(MUSIC)), true);
    // The guide is skipped only when the second battle is done and the first is not. With both
    // done it still runs, because checkGuide then closes the map after the second guided battle.
    if (completed(FIRST_BATTLE) || !completed(SECOND_BATTLE)) {
        guideWaiting_ = true;
        // With no campaigns yet guideWaiting_ stays set, and initCampaigns takes up the wait when
        // they come.
        if (!campainModel->campaignsOpened().empty())
            waitForFirstPage();
    } else {
        campainModel->startCampainBattleGuideData.clear();
    }
    if (m_bListCompeted)
        callLater(orvane::handler(this, &CampaignWindow::scrollToLastPage));
}

void CampaignWindow::coverTheScreen() {
    if (!imgBackdrop)
        return;
    // The scale goes back to 1 first, so that width and height are the picture's own and not those
    // of the last showing.
    imgBackdrop->setScaleX(1);
    imgBackdrop->setScaleY(1);
    double width = imgBackdrop->width();
    double height = imgBackdrop->height();
    if (width <= 0 || height <= 0)
        return;
    // The larger ratio covers both directions. A 1000 x 500 picture on a 1200 x 800 screen gives
    // 1.2 and 1.6; at 1.6 it becomes 1600 x 800 and is placed at -800, -400.
    double scale = std::max(Platform::WIDTH() / width, Platform::HEIGHT() / height);
    imgBackdrop->setScaleX(scale);
    imgBackdrop->setScaleY(scale);
    imgBackdrop->setX(-width * scale / 2);
    imgBackdrop->setY(-height * scale / 2);
}

void CampaignWindow::waitForFirstPage() {
    // Input comes back in checkGuide. That call is queued here if the first page has already
    // reported, and otherwise by onFirstItemComplete.
    setMouseChildren(false);
    if (m_bListFirstItemCreated)
        callLater(orvane::handler(this, &CampaignWindow::checkGuide));
}

void CampaignWindow::onFirstItemComplete(rt::Event& event) {
    // Recorded even when no guide waits, so that a later waitForFirstPage does not wait for an
    // event that has passed.
    m_bListFirstItemCreated = true;
    if (!guideWaiting_)
        return;
    event.stopPropagation();
    callLater(orvane::handler(this, &CampaignWindow::checkGuide));
}

// Ends the wait and picks the guide's next step from the two key points and the key left in the
// model. guideKey is a reference, so each assignment changes the model's own string, which
// CampaignStagesWindow reads.
void CampaignWindow::checkGuide() {
    guideWaiting_ = false;
    setMouseChildren(true);
    std::string& guideKey = campainModel->startCampainBattleGuideData;
    if (!completed(FIRST_BATTLE)) {
        guideKey = FIRST_BATTLE;
        pointGuideAt(guideStart1stStage, 0);
    } else if (!completed(SECOND_BATTLE)) {
        // The key still names the first battle although it is done, so the player has just come
        // back from it. The exit step is shown and the key cleared; the next check finds it empty
        // and points at the second stage.
        if (guideKey == FIRST_BATTLE) {
            sendCommand<ActiveGuideCommand>(std::string(GUIDE_EXIT_CAMPAIGN));
            guideKey.clear();
        } else {
            guideKey = SECOND_BATTLE;
            pointGuideAt(guideStart2ndStage, 1);
        }
    } else {
        // The key of the second battle is left only on the return from it, so the map closes once;
        // later showings find it empty.
        if (guideKey == SECOND_BATTLE)
            hide();
        guideKey.clear();
    }
}

void CampaignWindow::pointGuideAt(const rt::Ref<orvane::KUIGuideTip>& tip, int marker) {
    // An ended tip knows its step no more, and the step would have nothing to show.
    if (!tip || tip->disposed())
        return;
    // The tip's data names its guide step. The step is activated even when no marker is found to
    // move the tip to.
    sendCommand<ActiveGuideCommand>(tip->data());
    if (rt::Ref<rt::DisplayObject> target = markerOfFirstPage(marker))
        tip->focusAndMoveTo(target);
}

// Finds a marker by its place on the first page, counted from 0. Returns null while the page, its
// stage list or that marker is not there: marker 1 needs at least two stages.
rt::Ref<rt::DisplayObject> CampaignWindow::markerOfFirstPage(int marker) const {
    if (!listCampaigns || listCampaigns->allItems().empty())
        return nullptr;
    rt::Ref<CampaignItem> page = rt::cast<CampaignItem>(listCampaigns->allItems().front());
    if (!page || !page->listStage || marker >= static_cast<int>(page->listStage->allItems().size()))
        return nullptr;
    return page->listStage->allItems()[static_cast<std::size_t>(marker)]->skin();
}

void CampaignWindow::dispose() {
    // The registry and the flag are static and would otherwise outlast the window.
    CampaignStageItem::clearHash();
    CampaignStageItem::newFlag() = nullptr;
    GWindow::dispose();
}

void CampaignWindow::releaseView() {
    if (rt::DisplayObject* root = body())
        root->removeEventListener(CampaignItem::FIRST_ITEM_COMPLETE,
                                  rt::listener(this, &CampaignWindow::onFirstItemComplete));
    if (listCampaigns)
        listCampaigns->dispose();
    CampaignStageItem::clearHash();
    CampaignStageItem::newFlag() = nullptr;
    guideStart1stStage = nullptr;
    guideStart2ndStage = nullptr;
    imgBackdrop = nullptr;
    // Returns the window to its state before initView: a list that comes now is parked, and the
    // guide and scrolling wait for new pages. With both tips cleared, aGuideTipEnded is false
    // until the layout is built again.
    laidOut_ = false;
    guideWaiting_ = false;
    m_bListFirstItemCreated = false;
    m_bListCompeted = false;
    GWindow::releaseView();
}

} // namespace game
