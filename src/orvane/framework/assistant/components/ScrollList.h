#pragma once
// A scroll pane whose content is a dynamic list: it forwards the list's operations and sends the
// list's events again as its own, so that its owner never needs the inner list.

#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/DynamicList.h"
#include "orvane/framework/assistant/components/GScrollPane.h"
#include "orvane/framework/assistant/components/IList.h"

namespace orvane {

class ScrollList : public GScrollPane, public IList {
    RT_CLASS(ScrollList, GScrollPane, "orvane.framework.assistant.components")

public:
    const rt::Value& dataSource() const override;
    void setDataSource(rt::Value data) override;
    /// The inner list; none before the skin and after its release.
    const rt::Ref<DynamicList>& list() const { return m_list; }
    int space() const;
    void setSpace(int space);
    int direction() const;
    void setDirection(int direction);
    int numItems() const override;
    void setNumItems(int count) override;
    const std::vector<rt::Ref<ListItem>>& allItems() const override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    ListItem* selection() const override;
    void setSelection(const rt::Ref<ListItem>& item);
    rt::Value selectedData() const override;
    int numItemsOnce() const;
    void setNumItemsOnce(int count);

    /// The scroll list's own autoDispose, then the inner list's set-up (which never disposes
    /// itself).
    virtual void setInitValue(const std::string& itemSkinName = DynamicList::DEFAULT_ITEM_SKIN,
                              ItemRenderer renderer = nullptr, bool autoDispose = false);

    virtual rt::Ref<ListItem> addItem(rt::Value datum);
    virtual rt::Ref<ListItem> addItemAt(int index, rt::Value datum);
    virtual bool removeItemAt(int index);
    virtual bool removeItem(const rt::Ref<ListItem>& item);
    bool swapItemsAt(int first, int second);
    bool changeItemIndex(const rt::Ref<ListItem>& item, int index);
    void removeAll();
    virtual void setItemLocationFun(DynamicList::LocationFunction function);
    void relayoutItems();

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    /// Sends a new event of the same type and data from the scroll list.
    virtual void _onListEvent(CompEvent& event);

private:
    /// The inner list, which must exist for an operation.
    DynamicList& inner() const;
    void listenTo(DynamicList& list, bool on);

    rt::Ref<DynamicList> m_list;
};

} // namespace orvane
