#pragma once
// A list that makes one renderer per datum, builds each renderer's skin from a layout or symbol
// by name, and places the skins by a fixed step along one axis or by a location function. The
// renderers are built from the frame after the data is set, a batch a frame when asked, and
// CompEvent::ITEMS_COMPLETE follows the last batch. The list shares its data array with the
// caller: adding, removing, swapping and moving items edit that very array.
//
// Items edited while a build runs are kept: the build fills only the places still empty, from
// the array as it stands at each batch.

#include <functional>

#include "orvane/framework/assistant/components/BaseList.h"
#include "runtime/display/Point.h"

namespace orvane {

class DynamicList : public BaseList {
    RT_CLASS(DynamicList, BaseList, "orvane.framework.assistant.components")

public:
    static constexpr int H = 1;
    static constexpr int V = 0;
    static constexpr int DEFAULT_SPACE = 10;
    static constexpr const char* DEFAULT_ITEM_SKIN = "Fl_MenuButton";

    using LocationFunction = std::function<rt::Point(int index)>;

    /// Renderers built per frame; 0 builds all in one frame.
    int numItemsOnce = 0;

    bool itemsComplete() const { return m_bItemsComplete; }
    int space() const { return m_nSpace; }
    void setSpace(int space) { m_nSpace = space; }
    int direction() const { return m_nDirection; }
    void setDirection(int direction) { m_nDirection = direction; }

    /// The item skin's name and the renderer class (TextMenuItem by default). Throws Error
    /// without a skin.
    void setInitValue(const std::string& itemSkinName = DEFAULT_ITEM_SKIN, ItemRenderer renderer = nullptr,
                      bool autoDispose = false) override;

    // Item operations: each edits the data array, and one relayout follows on the next frame.
    rt::Ref<ListItem> addItem(rt::Value datum);
    /// An index outside 0 to numItems adds nothing and answers none.
    rt::Ref<ListItem> addItemAt(int index, rt::Value datum);
    bool removeItemAt(int index);
    bool removeItem(const rt::Ref<ListItem>& item);
    bool swapItemsAt(int first, int second);
    bool changeItemIndex(const rt::Ref<ListItem>& item, int index);
    /// Disposes every renderer and empties the caller's array.
    void removeAll();

    /// None returns to stepping by space.
    void setItemLocationFun(LocationFunction function) { locationFunction_ = std::move(function); }
    void relayoutItems() { _layoutItems(); }

    void dispose() override;

protected:
    /// Starts a new build of the whole array.
    void _refresh(int start = 0) override;
    void _removeAll();
    void _layoutItems();
    rt::Point _getItemLocation(int index) const;

    bool m_bItemsComplete = false;
    std::string m_itemSkinClassName;
    int m_nSpace = DEFAULT_SPACE;
    int m_nDirection = V;

private:
    void buildStep(const Arguments& arguments);
    void buildAt(int index);
    Handler buildHandler();
    void queueLayout();
    void runLayout(const Arguments& arguments);
    rt::Ref<ListItem> makeItem();
    void dropItem(const rt::Ref<ListItem>& item);
    int positionOf(const rt::Ref<ListItem>& item) const;
    bool inside(int index) const;
    std::vector<rt::Value>& dataItems();

    LocationFunction locationFunction_;
    /// Renderers built so far by the build under way.
    int indexCreated_ = 0;
};

} // namespace orvane
