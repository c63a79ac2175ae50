/*
 * Makes one renderer for each element of the data array, spread over several frames. _refresh()
 * fills m_vtItems with empty places and registers buildStep() with EnterFrame; each step fills
 * some places, and the last one unregisters itself, lays the items out and sends ITEMS_COMPLETE.
 * The item operations change m_vtItems and the data array at the same position, then queue a
 * layout, which does nothing until the build is complete. setInitValue() has to come first, since
 * it supplies the renderer factory.
 */
#include "orvane/framework/assistant/components/DynamicList.h"

#include <algorithm>

#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "runtime/display/Sprite.h"

namespace orvane {

// Makes no renderers itself; they come with setDataSource() or addItem().
void DynamicList::setInitValue(const std::string& itemSkinName, ItemRenderer renderer, bool autoDispose) {
    _requireSkin();
    setAutoDispose(autoDispose);
    m_itemSkinClassName = itemSkinName;
    m_classItemRenderer = renderer ? std::move(renderer) : rendererOf<TextMenuItem>();
    m_vtItems.clear();
    m_nItems = 0;
}

std::vector<rt::Value>& DynamicList::dataItems() {
    if (!m_arDataSource.isArray())
        m_arDataSource = rt::Value::array();
    return m_arDataSource.asArray()->dense;
}

// ---- the build ----

Handler DynamicList::buildHandler() {
    return handler(this, &DynamicList::buildStep);
}

void DynamicList::_refresh(int start) {
    (void)start; // a dynamic list always shows the whole array
    m_bItemsComplete = false;
    // Not removeAll(), which would also empty the array that is about to be shown.
    _removeAll();
    std::size_t count = dataItems().size();
    m_nItems = static_cast<int>(count);
    m_vtItems.assign(count, nullptr);
    // An empty array is complete at once: no step is registered and ITEMS_COMPLETE is not sent.
    if (count == 0) {
        m_bItemsComplete = true;
        return;
    }
    indexCreated_ = 0;
    // The batch size reaches buildStep() as its argument. With 25 elements and numItemsOnce at 10
    // the steps build 10, 10 and 5; with 0 a single step builds all 25.
    int batch = numItemsOnce > 0 ? numItemsOnce : static_cast<int>(count);
    EnterFrame::Instance().add(buildHandler(), batch);
}

rt::Ref<ListItem> DynamicList::makeItem() {
    rt::Ref<ListItem> item = m_classItemRenderer();
    rt::Ref<rt::Sprite> itemSkin;
    if (!m_itemSkinClassName.empty())
        itemSkin = AssetUtil::Instance().getSpriteBy(m_itemSkinClassName);
    item->setSkin(itemSkin);
    return item;
}

void DynamicList::buildStep(const Arguments& arguments) {
    rt::Ref<DynamicList> self(this); // a handler of the items may dispose the list
    int batch = std::max(1, arguments.empty() ? 1 : arguments[0].toInt());
    // The places still empty, in order: items added, removed or moved meanwhile keep their
    // renderers, and no place is skipped.
    for (std::size_t place = 0; place < m_vtItems.size() && batch > 0 && !disposed(); ++place) {
        if (m_vtItems[place])
            continue;
        buildAt(static_cast<int>(place));
        --batch;
        ++indexCreated_;
    }
    if (disposed())
        return;
    // Completion is judged by the places still empty, not by indexCreated_, since items may be
    // added or removed between steps.
    if (std::find(m_vtItems.begin(), m_vtItems.end(), nullptr) != m_vtItems.end())
        return;
    // Unregistered before the event: a listener may set new data, and a later remove() would
    // cancel the build that this starts. The flag has to be set before _layoutItems(), which
    // otherwise returns at once.
    EnterFrame::Instance().remove(buildHandler());
    m_bItemsComplete = true;
    _layoutItems(); // shows the items added while the build ran
    sendComponentEvent(CompEvent::ITEMS_COMPLETE, rt::Ref<DynamicList>(this));
}

void DynamicList::buildAt(int index) {
    rt::Ref<ListItem> item = makeItem();
    // The place is taken before the item gets its data, so code that runs from there already finds
    // the item in the list.
    m_vtItems[static_cast<std::size_t>(index)] = item;
    item->setInitValue(index, false);
    item->setData(_dataAt(index));
    _listenTo(*item);
    if (rt::DisplayObjectContainer* itemSkin = item->skin()) {
        rt::Point at = _getItemLocation(index);
        itemSkin->setX(at.x);
        itemSkin->setY(at.y);
        if (skin())
            skin()->addChild(rt::Ref<rt::DisplayObject>(itemSkin));
    }
}

// ---- item operations ----

bool DynamicList::inside(int index) const {
    return index >= 0 && index < static_cast<int>(m_vtItems.size());
}

int DynamicList::positionOf(const rt::Ref<ListItem>& item) const {
    if (!item)
        return NO_INDEX;
    auto found = std::find(m_vtItems.begin(), m_vtItems.end(), item);
    return found == m_vtItems.end() ? NO_INDEX : static_cast<int>(found - m_vtItems.begin());
}

rt::Ref<ListItem> DynamicList::addItem(rt::Value datum) {
    return addItemAt(static_cast<int>(m_vtItems.size()), std::move(datum));
}

rt::Ref<ListItem> DynamicList::addItemAt(int index, rt::Value datum) {
    // An index equal to the size appends. Before setInitValue() there is no renderer factory, so
    // the answer is null.
    if (disposed() || !m_classItemRenderer || index < 0 || index > static_cast<int>(m_vtItems.size()))
        return nullptr;
    rt::Ref<ListItem> item = makeItem();
    _listenTo(*item);
    std::vector<rt::Value>& data = dataItems();
    // The array can be shorter than the row of items; the position is then cut back to its end.
    data.insert(data.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(data.size())),
                datum);
    m_vtItems.insert(m_vtItems.begin() + index, item);
    item->setData(std::move(datum));
    m_nItems = static_cast<int>(m_vtItems.size());
    // The new item's index, place and parent are set by the queued layout or, during a build, by
    // the one that ends it.
    queueLayout();
    return item;
}

bool DynamicList::removeItemAt(int index) {
    if (!inside(index))
        return false;
    // During a build the place may still be empty; its element is erased all the same, so the
    // later places keep matching their data.
    std::vector<rt::Value>& data = dataItems();
    if (index < static_cast<int>(data.size()))
        data.erase(data.begin() + index);
    rt::Ref<ListItem> item = m_vtItems[static_cast<std::size_t>(index)];
    m_vtItems.erase(m_vtItems.begin() + index);
    m_nItems = static_cast<int>(m_vtItems.size());
    if (item) {
        _stopListeningTo(*item);
        item->dispose();
    }
    queueLayout();
    return true;
}

bool DynamicList::removeItem(const rt::Ref<ListItem>& item) {
    int index = positionOf(item);
    return index != NO_INDEX && removeItemAt(index);
}

bool DynamicList::swapItemsAt(int first, int second) {
    if (!inside(first) || !inside(second) || first == second)
        return false;
    std::swap(m_vtItems[static_cast<std::size_t>(first)], m_vtItems[static_cast<std::size_t>(second)]);
    std::vector<rt::Value>& data = dataItems();
    if (std::max(first, second) < static_cast<int>(data.size()))
        std::swap(data[static_cast<std::size_t>(first)], data[static_cast<std::size_t>(second)]);
    queueLayout();
    return true;
}

bool DynamicList::changeItemIndex(const rt::Ref<ListItem>& item, int index) {
    int from = positionOf(item);
    if (from == NO_INDEX || !inside(index))
        return false;
    // The index is the final position, counted after the item is taken out: moving A to 2 in A B C
    // D gives B C D, then B C A D. The data below follows the same two steps.
    m_vtItems.erase(m_vtItems.begin() + from);
    m_vtItems.insert(m_vtItems.begin() + index, item);
    std::vector<rt::Value>& data = dataItems();
    if (std::max(from, index) < static_cast<int>(data.size())) {
        rt::Value datum = data[static_cast<std::size_t>(from)];
        data.erase(data.begin() + from);
        data.insert(data.begin() + index, std::move(datum));
    }
    queueLayout();
    return true;
}

void DynamicList::removeAll() {
    _removeAll();
    dataItems().clear();
    m_nItems = 0;
}

void DynamicList::_removeAll() {
    // Stops a running build first, even when there are no items, so no later step fills places for
    // the old data.
    EnterFrame::Instance().remove(buildHandler());
    if (m_vtItems.empty())
        return;
    std::vector<rt::Ref<ListItem>> items = std::move(m_vtItems);
    m_vtItems.clear();
    for (const rt::Ref<ListItem>& item : items)
        dropItem(item);
    queueLayout();
}

void DynamicList::dropItem(const rt::Ref<ListItem>& item) {
    if (!item)
        return;
    // Listeners go first, so events sent during disposal do not reach the list. The skin is taken
    // out while the item still holds it, and only if it is a child here: an item added but not yet
    // laid out has no parent in this list.
    _stopListeningTo(*item);
    if (rt::DisplayObjectContainer* itemSkin = item->skin())
        if (skin() && itemSkin->parent() == skin())
            skin()->removeChild(*itemSkin);
    item->dispose();
}

// ---- placement ----

void DynamicList::queueLayout() {
    // Several changes in one frame share one layout, because _callLater() refuses a handler that
    // already waits.
    _callLater(handler(this, &DynamicList::runLayout));
}

void DynamicList::runLayout(const Arguments& arguments) {
    (void)arguments;
    _layoutItems();
}

void DynamicList::_layoutItems() {
    if (!m_bItemsComplete || !skin())
        return;
    for (std::size_t i = 0; i < m_vtItems.size(); ++i) {
        const rt::Ref<ListItem>& item = m_vtItems[i];
        if (!item || !item->skin())
            continue;
        int index = static_cast<int>(i);
        rt::Point at = _getItemLocation(index);
        item->skin()->setX(at.x);
        // Indexes go stale after an insert, removal, swap or move; only the items whose position
        // changed are told.
        item->skin()->setY(at.y);
        if (item->index() != index)
            item->resetIndex(index);
        skin()->addChild(rt::Ref<rt::DisplayObject>(item->skin()));
    }
}

rt::Point DynamicList::_getItemLocation(int index) const {
    if (locationFunction_)
        return locationFunction_(index);
    // The space is the distance from one item's origin to the next, not a gap between them: with
    // 30, index 3 lies at 90 along the direction. A location function replaces both space and
    // direction.
    double step = static_cast<double>(m_nSpace) * index;
    return m_nDirection == H ? rt::Point{step, 0} : rt::Point{0, step};
}

void DynamicList::dispose() {
    if (disposed())
        return;
    // Runs before the base releases the skin, so the build is stopped and the item skins can still
    // be taken out; BaseList::dispose() then finds no items left.
    removeAll();
    locationFunction_ = nullptr;
    BaseList::dispose();
}

} // namespace orvane
