#pragma once
// The paged touch list: a scroll list whose items stand on pages of rows by columns along one
// axis, and whose content follows the pointer while a press slides over the viewport. A release
// either flings the content on or settles it on the start of the current page. The current page
// follows the slide and shows in an optional page control and row of page dots from the skin.
//
// Touch input is on only while the list is built, enabled and on the stage; a new data source,
// disabling or leaving the stage ends a slide in progress and gives the items their taps back.

#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/assistant/components/PageController.h"
#include "orvane/framework/assistant/components/PageMath.h"
#include "orvane/framework/assistant/components/ScrollList.h"
#include "orvane/framework/assistant/components/TouchSlide.h"
#include "runtime/tween/Tween.h"

namespace orvane {

class ScrollPageList : public ScrollList {
    RT_CLASS(ScrollPageList, ScrollList, "orvane.framework.assistant.components")

public:
    static constexpr const char* BAD_GRID =
        "设置的每页行数和列数值不正确，rows 和columns的属性均需要大于0，rows=";
    static constexpr const char* BAD_GRID_COLUMNS = ",columns=";

    rt::Ref<BaseList> mcPageIndexList;
    rt::Ref<PageController> mcPageCtrlUI;

    // Options, set before the data source.
    /// Fling targets kept within 0 to the maximum scroll, page targets at most the maximum.
    bool forceArea = false;
    /// Content pixels moved per pointer pixel.
    double slideRatio = 1;
    /// The share of a page a slide must pass to change the page.
    double pageRatio = 0.5;
    int pageWidth = 100;
    int pageHeight = 100;
    int itemXSpace = 10;
    int itemYSpace = 10;
    int rows = 1;
    int columns = 1;
    /// Pages added in the slide's direction once the page ratio is passed.
    int slidePageIncrementCounts = 0;
    /// True: only presses inside the list's skin start a slide.
    bool touchSlideBeginWithChildren = false;
    /// True: a release settles on the current page; false: it flings.
    bool forceToPageIndex = true;
    /// Fling distance as a multiple of the last move's increment.
    int tweenForEndTouchRatio = 10;
    /// Positions kept within 0 to the maximum scroll at every set, slides and tweens included.
    bool noOutOfBounds = false;

    static void declare(rt::Describer<ScrollPageList>& d);

    int indexPage() const { return m_indexPage; }
    /// Any page, unchecked: announces it, updates the page control and the dots and settles there.
    void setIndexPage(int page);
    int totalPages() const { return m_nTotalPages; }
    int itemsCountsOfPage() const { return m_nItemsOfPage; }

    /// Also turns the touch input on or off.
    void setEnabled(bool enabled) override;
    /// Throws Error when rows or columns is below 1, keeping the former data.
    void setDataSource(rt::Value data) override;
    void setInitValue(const std::string& itemSkinName = DynamicList::DEFAULT_ITEM_SKIN,
                      ItemRenderer renderer = nullptr, bool autoDispose = false) override;
    /// Makes the page dots; without this call bound dots hold no renderers.
    void setPageIndexListInitValue(const std::string& range = "0-9", ItemRenderer renderer = nullptr);

    rt::Ref<ListItem> addItem(rt::Value datum) override;
    rt::Ref<ListItem> addItemAt(int index, rt::Value datum) override;
    bool removeItemAt(int index) override;
    bool removeItem(const rt::Ref<ListItem>& item) override;
    /// None places the items on the page grid.
    void setItemLocationFun(DynamicList::LocationFunction function) override;

    /// Whether a slide is in progress.
    bool touching() const { return slide_ && slide_->sliding(); }
    bool touchOn() const { return slide_ && slide_->on(); }

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _addListen() override;
    void _removeListen() override;
    void _addTouchs();
    void _removeTouchs();
    void _touchEndToRelocation();
    rt::Point _setItemLocation(int index) const;
    /// Settles the content on the start of the current page.
    void _relocation();
    void _killTween();
    void _setHPosition(int position) override;
    void _setVPosition(int position) override;
    void _onListEvent(CompEvent& event) override;
    void _onItemsComplete();
    void _calcPageParams(int itemCount);

    int m_nTotalPages = 0;
    rt::Ref<rt::Tween> m_tween;

private:
    bool horizontal() const;
    int pageSize() const;
    int position() const;
    int maxScroll() const;
    void setPosition(int position);
    int dataLength() const;
    PageMath::Grid grid() const;
    void onSkinArrived(rt::Event& event);
    void onSlideMoved(int increment);
    void onSlideEnded();
    void onPageControlChanged(rt::Event& event);
    void fling();
    void tweenTo(double target);
    void changePage(int page);
    void updatePageControls();
    void updateDots();
    TouchSlide::Surface surface();
    bool excluded(const rt::DisplayObject& target) const;

    int m_indexPage = 0;
    int m_nItemsOfPage = 0;
    int lastIncrement_ = 0;
    /// The inner list's build is complete, so the items may be slid.
    bool built_ = false;
    rt::Ref<TouchSlide> slide_;
};

} // namespace orvane
