/*
 * Keeps a DynamicList as the content of a scroll pane and passes the list interface through to it.
 * The inner list exists from _initSkin to _releaseSkin. Outside that span the getters answer with
 * defaults, while setters and operations go through inner() and throw. The inner list's click,
 * selection and completion events are sent again from this object.
 */
#include "orvane/framework/assistant/components/ScrollList.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace orvane {

namespace {
constexpr const char* LIST_EVENTS[] = {CompEvent::ITEM_CLICK, CompEvent::ITEM_SELECTED,
                                       CompEvent::ITEMS_COMPLETE};

// dataSource() returns a reference, so its empty answer must outlive the call; a static value
// does.
const rt::Value& noData() {
    static const rt::Value none;
    return none;
}

const std::vector<rt::Ref<ListItem>>& noItems() {
    static const std::vector<rt::Ref<ListItem>> none;
    return none;
}
} // namespace

DynamicList& ScrollList::inner() const {
    // Stops an operation with NO_SKIN rather than dereferencing a null list, for instance when
    // data is set before the skin.
    if (!m_list)
        throw Error(BaseList::NO_SKIN);
    return *m_list;
}

const rt::Value& ScrollList::dataSource() const {
    return m_list ? m_list->dataSource() : noData();
}

void ScrollList::setDataSource(rt::Value data) {
    inner().setDataSource(std::move(data));
}

int ScrollList::space() const {
    return m_list ? m_list->space() : DynamicList::DEFAULT_SPACE;
}

void ScrollList::setSpace(int space) {
    inner().setSpace(space);
}

int ScrollList::direction() const {
    return m_list ? m_list->direction() : DynamicList::V;
}

void ScrollList::setDirection(int direction) {
    inner().setDirection(direction);
}

int ScrollList::numItems() const {
    return m_list ? m_list->numItems() : 0;
}

void ScrollList::setNumItems(int count) {
    inner().setNumItems(count);
}

const std::vector<rt::Ref<ListItem>>& ScrollList::allItems() const {
    return m_list ? m_list->allItems() : noItems();
}

int ScrollList::selectedIndex() const {
    return m_list ? m_list->selectedIndex() : BaseList::NO_INDEX;
}

void ScrollList::setSelectedIndex(int index) {
    inner().setSelectedIndex(index);
}

ListItem* ScrollList::selection() const {
    return m_list ? m_list->selection() : nullptr;
}

void ScrollList::setSelection(const rt::Ref<ListItem>& item) {
    inner().setSelection(item);
}

rt::Value ScrollList::selectedData() const {
    return m_list ? m_list->selectedData() : rt::Value();
}

int ScrollList::numItemsOnce() const {
    return m_list ? m_list->numItemsOnce : 0;
}

void ScrollList::setNumItemsOnce(int count) {
    inner().numItemsOnce = count;
}

void ScrollList::setInitValue(const std::string& itemSkinName, ItemRenderer renderer, bool autoDispose) {
    // Set before inner() is called, so the scroll list's own flag changes even when a missing list
    // makes the next line throw.
    setAutoDispose(autoDispose);
    inner().setInitValue(itemSkinName, std::move(renderer), false);
}

rt::Ref<ListItem> ScrollList::addItem(rt::Value datum) {
    return inner().addItem(std::move(datum));
}

rt::Ref<ListItem> ScrollList::addItemAt(int index, rt::Value datum) {
    return inner().addItemAt(index, std::move(datum));
}

bool ScrollList::removeItemAt(int index) {
    return inner().removeItemAt(index);
}

bool ScrollList::removeItem(const rt::Ref<ListItem>& item) {
    return inner().removeItem(item);
}

bool ScrollList::swapItemsAt(int first, int second) {
    return inner().swapItemsAt(first, second);
}

bool ScrollList::changeItemIndex(const rt::Ref<ListItem>& item, int index) {
    return inner().changeItemIndex(item, index);
}

void ScrollList::removeAll() {
    inner().removeAll();
}

void ScrollList::setItemLocationFun(DynamicList::LocationFunction function) {
    inner().setItemLocationFun(std::move(function));
}

void ScrollList::relayoutItems() {
    inner().relayoutItems();
}

void ScrollList::_initSkin() {
    GScrollPane::_initSkin();
    // Each skin gets a new inner list, so data, selection and layout set on a former one do not
    // carry over.
    m_list = rt::make<DynamicList>();
    auto listSkin = rt::make<rt::Sprite>();
    m_list->setSkin(listSkin);
    listenTo(*m_list, true);
    addChild(listSkin);
}

void ScrollList::listenTo(DynamicList& list, bool on) {
    for (const char* type : LIST_EVENTS) {
        // The listener is built afresh for adding and for removing, so both branches must name the
        // same object and method to match.
        if (on)
            list.addEventListener(type, rt::listener(this, &ScrollList::_onListEvent));
        else
            list.removeEventListener(type, rt::listener(this, &ScrollList::_onListEvent));
    }
}

void ScrollList::_onListEvent(CompEvent& event) {
    sendComponentEvent(event.type(), event.data());
}

void ScrollList::_releaseSkin() {
    // The local reference keeps the list alive after m_list is cleared. The listeners are removed
    // after dispose(), so an event sent during it is still forwarded, and the getters still reach
    // the list at that time.
    if (rt::Ref<DynamicList> list = m_list) {
        list->dispose();
        listenTo(*list, false);
        m_list = nullptr;
    }
    GScrollPane::_releaseSkin();
}

} // namespace orvane
