/*
 * Lays the items of a scroll list out on pages and moves the content by touch, page control or
 * code. TouchSlide reports moves and releases; a move shifts the content and works out the page
 * through PageMath, and a release updates the controls and starts a tween to the page start or a
 * fling target. m_indexPage is the page that slides, the page control and setIndexPage share, and
 * changePage writes and announces it. Setting data turns touch off until the inner list reports
 * its items complete.
 */
#include "orvane/framework/assistant/components/ScrollPageList.h"

#include <cmath>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace orvane {

void ScrollPageList::declare(rt::Describer<ScrollPageList>& d) {
    d.variable("mcPageIndexList", &ScrollPageList::mcPageIndexList);
    d.variable("mcPageCtrlUI", &ScrollPageList::mcPageCtrlUI);
}

// ---- geometry ----

bool ScrollPageList::horizontal() const {
    return direction() == DynamicList::H;
}

int ScrollPageList::pageSize() const {
    return horizontal() ? pageWidth : pageHeight;
}

int ScrollPageList::position() const {
    return horizontal() ? horizontalPosition() : verticalPosition();
}

int ScrollPageList::maxScroll() const {
    return horizontal() ? maxScrollH() : maxScrollV();
}

void ScrollPageList::setPosition(int position) {
    if (horizontal())
        setHorizontalPosition(position);
    else
        setVerticalPosition(position);
}

PageMath::Grid ScrollPageList::grid() const {
    return {.horizontal = horizontal(),
            .rows = rows,
            .columns = columns,
            .itemXSpace = itemXSpace,
            .itemYSpace = itemYSpace,
            .pageWidth = pageWidth,
            .pageHeight = pageHeight};
}

rt::Point ScrollPageList::_setItemLocation(int index) const {
    // The grid may have been changed since the data was set; a grid without cells places
    // nothing anywhere else.
    if (rows <= 0 || columns <= 0)
        return {0, 0};
    return PageMath::itemLocation(grid(), index);
}

// An empty function selects the page grid. The call goes on to the inner list, so it throws while
// there is no skin.
void ScrollPageList::setItemLocationFun(DynamicList::LocationFunction function) {
    if (!function)
        function = [this](int index) { return _setItemLocation(index); };
    ScrollList::setItemLocationFun(std::move(function));
}

void ScrollPageList::_setHPosition(int position) {
    if (noOutOfBounds) {
        GScrollPane::_setHPosition(position);
        return;
    }
    // The position is taken as it is, so a slide may pull the content past either end. The content
    // moves the opposite way: position 120 puts it at -120.
    m_nHorizontalPosition = position;
    if (m_mcContent)
        m_mcContent->setX(-position);
}

void ScrollPageList::_setVPosition(int position) {
    if (noOutOfBounds) {
        GScrollPane::_setVPosition(position);
        return;
    }
    m_nVerticalPosition = position;
    if (m_mcContent)
        m_mcContent->setY(-position);
}

// ---- data ----

int ScrollPageList::dataLength() const {
    const rt::Value& data = dataSource();
    // Data that is not an array counts as no items and so gives no pages.
    return data.isArray() ? static_cast<int>(data.asArray()->dense.size()) : 0;
}

void ScrollPageList::_calcPageParams(int itemCount) {
    // With 2 rows of 3 columns, 14 items give 6 a page and 3 pages.
    m_nItemsOfPage = rows * columns;
    m_nTotalPages = PageMath::totalPages(itemCount, m_nItemsOfPage);
}

void ScrollPageList::setDataSource(rt::Value data) {
    // Checked before anything changes, so a bad grid leaves the data, the page counts and the
    // touch input as they were.
    if (rows <= 0 || columns <= 0)
        throw Error(std::string(BAD_GRID) + std::to_string(rows) + BAD_GRID_COLUMNS +
                    std::to_string(columns));
    if (data.isNull() || data.isUndefined())
        data = rt::Value::array();
    _removeTouchs();
    built_ = false;
    int length = data.isArray() ? static_cast<int>(data.asArray()->dense.size()) : 0;
    // The page counts must be ready before the data goes to the inner list, because the
    // ITEMS_COMPLETE handler passes the total to the page control.
    _calcPageParams(length);
    ScrollList::setDataSource(std::move(data));
    // An empty list counts as built at once, without waiting for ITEMS_COMPLETE. The current page
    // is not changed here.
    if (length == 0) {
        built_ = true;
        _addTouchs();
    }
}

rt::Ref<ListItem> ScrollPageList::addItem(rt::Value datum) {
    // Counted with the coming item before it is added, so a handler that runs during the addition
    // reads the new total. At 6 a page, a 13th item raises it from 2 to 3.
    _calcPageParams(dataLength() + 1);
    return ScrollList::addItem(std::move(datum));
}

rt::Ref<ListItem> ScrollPageList::addItemAt(int index, rt::Value datum) {
    _calcPageParams(dataLength() + 1);
    return ScrollList::addItemAt(index, std::move(datum));
}

bool ScrollPageList::removeItemAt(int index) {
    bool removed = ScrollList::removeItemAt(index);
    // Counted after the removal, from the length that is left, and skipped when nothing was
    // removed.
    if (removed)
        _calcPageParams(dataLength());
    return removed;
}

bool ScrollPageList::removeItem(const rt::Ref<ListItem>& item) {
    bool removed = ScrollList::removeItem(item);
    if (removed)
        _calcPageParams(dataLength());
    return removed;
}

void ScrollPageList::_onListEvent(CompEvent& event) {
    // Only the inner list's own completion counts. built_ must be true before _addTouchs, which
    // checks it, and the event is forwarded last, so the owner's handlers find page 1 already set.
    if (event.type() == CompEvent::ITEMS_COMPLETE && event.target() == list().get()) {
        built_ = true;
        _onItemsComplete();
        _addTouchs();
    }
    ScrollList::_onListEvent(event);
}

void ScrollPageList::_onItemsComplete() {
    changePage(1);
    updatePageControls();
    _relocation();
}

// ---- pages ----

void ScrollPageList::changePage(int page) {
    // Stored before the event goes out, so a handler that reads indexPage() gets the new page. The
    // event is sent even when the page is the same as before.
    m_indexPage = page;
    sendComponentEvent(CompEvent::PAGE_INDEX_CHANGED);
}

void ScrollPageList::setIndexPage(int page) {
    changePage(page);
    updatePageControls();
    _relocation();
}

void ScrollPageList::updatePageControls() {
    if (mcPageCtrlUI && mcPageCtrlUI->skin()) {
        // The totals go first because the control clamps its index to them: going from 1 page to
        // 5, an index of 4 set first would be cut to 1.
        mcPageCtrlUI->setTotals(m_nTotalPages);
        mcPageCtrlUI->setIndex(m_indexPage);
    }
    updateDots();
}

void ScrollPageList::updateDots() {
    // Pages count from 1 and dots from 0, so page 3 selects dot 2. Dots without renderers are left
    // alone.
    if (mcPageIndexList && mcPageIndexList->skin() && mcPageIndexList->numItems() > 0)
        mcPageIndexList->setSelectedIndex(m_indexPage - 1);
}

void ScrollPageList::onPageControlChanged(rt::Event& event) {
    (void)event;
    // The control announces on the next frame every change, ours included; only a page other
    // than the current one is the player's request.
    if (!mcPageCtrlUI || mcPageCtrlUI->index() == m_indexPage)
        return;
    // The control already shows this page, so only the dots are updated, not the control itself.
    changePage(mcPageCtrlUI->index());
    updateDots();
    _relocation();
}

void ScrollPageList::setPageIndexListInitValue(const std::string& range, ItemRenderer renderer) {
    if (!mcPageIndexList)
        return;
    mcPageIndexList->setInitValue(range, std::move(renderer), false);
    // The dots only display the page: with the mouse off for them and their children, a click
    // cannot select another one.
    mcPageIndexList->setMouseEnabled(false);
    mcPageIndexList->setMouseChildren(false);
}

void ScrollPageList::setInitValue(const std::string& itemSkinName, ItemRenderer renderer, bool autoDispose) {
    ScrollList::setInitValue(itemSkinName, std::move(renderer), autoDispose);
    if (mcPageCtrlUI)
        mcPageCtrlUI->setInitValue(1, 1, false);
}

// ---- settling ----

void ScrollPageList::_killTween() {
    if (m_tween)
        m_tween->kill();
    m_tween = nullptr;
}

void ScrollPageList::tweenTo(double target) {
    // The former tween must stop first, or two would set the position at once.
    _killTween();
    double seconds = PageMath::settleSeconds(position(), target);
    // At zero distance the position is set directly and no tween is made. Otherwise 300 pixels
    // take 0.3 seconds, and 1000 or more take 1 second.
    if (seconds <= 0) {
        setPosition(static_cast<int>(target));
        return;
    }
    rt::TweenProperty property = horizontal()
                                     ? rt::TweenProperty::of(&GScrollPane::horizontalPosition,
                                                             &GScrollPane::setHorizontalPosition, target)
                                     : rt::TweenProperty::of(&GScrollPane::verticalPosition,
                                                             &GScrollPane::setVerticalPosition, target);
    m_tween = rt::Tween::to(static_cast<rt::Object*>(this), seconds, {property});
}

void ScrollPageList::_relocation() {
    tweenTo(PageMath::pageTarget(pageSize(), m_indexPage, forceArea, maxScroll()));
}

void ScrollPageList::fling() {
    // With position 200, last increment -12 and ratio 10 the target is 200 - 120 = 80.
    tweenTo(PageMath::flingTarget(position(), lastIncrement_, tweenForEndTouchRatio, forceArea, maxScroll()));
}

void ScrollPageList::_touchEndToRelocation() {
    if (forceToPageIndex)
        _relocation();
    else
        fling();
    // Sent right after the settling starts, so the content may still be moving when handlers run.
    sendComponentEvent(CompEvent::END_TOUCH_SCROLL, rt::Ref<ScrollPageList>(this));
}

// ---- touch ----

TouchSlide::Surface ScrollPageList::surface() {
    // Put together on each call, so a changed direction, viewport or slide ratio is picked up the
    // next time it is asked for.
    return {.skin = skin(),
            .viewport = mcContainer.get(),
            .viewportRect = scrollRect(),
            .items = list() ? list()->skin() : nullptr,
            .horizontal = horizontal(),
            .slideRatio = slideRatio,
            .beginWithChildren = touchSlideBeginWithChildren};
}

bool ScrollPageList::excluded(const rt::DisplayObject& target) const {
    if (!mcPageCtrlUI || !mcPageCtrlUI->skin())
        return false;
    // True for the page control's skin and whatever it holds; without a control or its skin
    // nothing is excluded.
    return mcPageCtrlUI->skin()->contains(&target);
}

void ScrollPageList::_addTouchs() {
    // Completed items, enabling and arrival on the stage can come in any order. Each of them calls
    // this method, and the last condition to be met turns the touch on.
    if (!slide_ || !skin() || !skin()->stage() || !built_ || !enabled())
        return;
    slide_->turnOn();
}

void ScrollPageList::_removeTouchs() {
    if (slide_)
        slide_->turnOff();
}

void ScrollPageList::onSlideMoved(int increment) {
    _killTween();
    // Moved before the page is worked out, so that the page follows the position really reached,
    // bounds included. From 130 by +30 with page size 100 and ratio 0.5, position 160 gives page
    // 3.
    setPosition(position() + increment);
    int page = PageMath::pageAfterSlide({.position = static_cast<double>(position()),
                                         .pageSize = pageSize(),
                                         .increment = increment,
                                         .pageRatio = pageRatio,
                                         .extraPages = slidePageIncrementCounts,
                                         .totalPages = m_nTotalPages});
    // Kept for fling(), which carries on the last move of the slide.
    lastIncrement_ = increment;
    // A slide sends many moves, so the page is announced only when it differs. The control and the
    // dots wait for the release.
    if (page != m_indexPage)
        changePage(page);
}

void ScrollPageList::onSlideEnded() {
    updatePageControls();
    _touchEndToRelocation();
}

void ScrollPageList::onSkinArrived(rt::Event& event) {
    if (event.target() == skin())
        _addTouchs();
}

void ScrollPageList::setEnabled(bool enabled) {
    // The base call comes first because _addTouchs reads enabled().
    ScrollList::setEnabled(enabled);
    if (enabled)
        _addTouchs();
    else
        _removeTouchs();
}

// ---- the skin ----

void ScrollPageList::_initSkin() {
    // The callbacks capture this object without owning it, so _releaseSkin has to dispose the
    // slide.
    slide_ = rt::make<TouchSlide>([this] { return surface(); },
                                  [this](const rt::DisplayObject& target) { return excluded(target); },
                                  TouchSlide::Handlers{
                                      .began = [this] { _killTween(); },
                                      .moved = [this](int increment) { onSlideMoved(increment); },
                                      .ended = [this] { onSlideEnded(); },
                                      .left = [this] { _removeTouchs(); },
                                  });
    ScrollList::_initSkin();
    // Must follow the base call, which makes the inner list that receives the function.
    setItemLocationFun(nullptr);
}

void ScrollPageList::_addListen() {
    ScrollList::_addListen();
    if (rt::DisplayObjectContainer* own = skin())
        own->addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &ScrollPageList::onSkinArrived));
    if (mcPageCtrlUI)
        mcPageCtrlUI->addEventListener(CompEvent::PAGE_INDEX_CHANGED,
                                       rt::listener(this, &ScrollPageList::onPageControlChanged));
}

void ScrollPageList::_removeListen() {
    if (mcPageCtrlUI)
        mcPageCtrlUI->removeEventListener(CompEvent::PAGE_INDEX_CHANGED,
                                          rt::listener(this, &ScrollPageList::onPageControlChanged));
    // Turned off here as well as in _releaseSkin, so touch input ends together with the listeners.
    _removeTouchs();
    if (rt::DisplayObjectContainer* own = skin())
        own->removeEventListener(rt::Event::ADDED_TO_STAGE,
                                 rt::listener(this, &ScrollPageList::onSkinArrived));
    ScrollList::_removeListen();
}

void ScrollPageList::_releaseSkin() {
    // The tween sets positions on this object, so it must stop before the content is released.
    _killTween();
    _removeTouchs();
    if (mcPageCtrlUI && mcPageCtrlUI->skin())
        mcPageCtrlUI->dispose();
    if (mcPageIndexList && mcPageIndexList->skin())
        mcPageIndexList->dispose();
    ScrollList::_releaseSkin();
    // Disposed after the base release, so a _removeTouchs call during that release still finds the
    // slide. Clearing it makes touching() and touchOn() answer false.
    if (slide_) {
        slide_->dispose();
        slide_ = nullptr;
    }
}

} // namespace orvane
