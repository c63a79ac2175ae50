#pragma once
// A list over fixed slots: its skin holds the item skins, named "item" and a number, and one
// renderer is made for each slot once. Setting data fills the slots in order and leaves the
// surplus slots empty; the list never changes the caller's array. The list keeps one selection
// and announces clicks (CompEvent::ITEM_CLICK) and selections (CompEvent::ITEM_SELECTED) with
// the renderer as data.

#include <string>
#include <vector>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/IList.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace orvane {

class CompEvent;

class BaseList : public BaseComponent, public IList {
    RT_CLASS(BaseList, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr const char* NO_SKIN = "组件还没用设置skin，请先调用setSkin方法来设置一个有效的皮肤!";
    static constexpr int NO_INDEX = -1;

    const rt::Value& dataSource() const override { return m_arDataSource; }
    /// Clears the selection, keeps the array (null becomes a new empty one) and shows it.
    void setDataSource(rt::Value data) override;
    int numItems() const override { return m_nItems; }
    /// Only overwrites the count.
    void setNumItems(int count) override { m_nItems = count; }
    const std::vector<rt::Ref<ListItem>>& allItems() const override { return m_vtItems; }
    int selectedIndex() const override { return m_selectedIndex; }
    /// An index without a built renderer clears the selection.
    void setSelectedIndex(int index) override;
    ListItem* selection() const override { return m_selection.get(); }
    /// Selects the renderer (which announces itself); none clears the selection.
    void setSelection(const rt::Ref<ListItem>& item);
    rt::Value selectedData() const override;

    /// Makes one renderer over each skin child "item" + n, for n over the range "first-last".
    /// Throws Error without a skin.
    virtual void setInitValue(const std::string& range = "0-9", ItemRenderer renderer = nullptr,
                              bool autoDispose = false);

    void dispose() override;

protected:
    void _onItemSelected(CompEvent& event);
    void _onItemClick(rt::MouseEvent& event);
    /// Slot k shows element start + k.
    virtual void _refresh(int start = 0);
    /// Takes the renderer as the selection, or clears it for none or a renderer of another list.
    void _takeSelection(const rt::Ref<ListItem>& item);
    void _listenTo(ListItem& item);
    void _stopListeningTo(ListItem& item);
    void _requireSkin() const;
    /// The element at the index of the data array, or null.
    rt::Value _dataAt(int index) const;
    rt::ValueArray* _data() const { return m_arDataSource.asArray(); }

    rt::Value m_arDataSource;
    ItemRenderer m_classItemRenderer;
    int m_nItems = 0;
    std::vector<rt::Ref<ListItem>> m_vtItems;
    rt::Ref<ListItem> m_selection;
    int m_selectedIndex = NO_INDEX;
};

} // namespace orvane
