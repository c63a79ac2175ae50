/*
 * Shows an array through a fixed set of renderers and keeps at most one of them as the selection.
 * setInitValue() needs the skin and makes the renderers, so both come before setDataSource(),
 * whose elements reach the slots through _refresh() and _dataAt(). To select, the setters only
 * mark a renderer; its ITEM_SELECTED event comes back through _onItemSelected(), and
 * _takeSelection() then updates m_selection and m_selectedIndex together and sends the list's own
 * event. Clearing goes straight to _takeSelection().
 */
#include "orvane/framework/assistant/components/BaseList.h"

#include <algorithm>
#include <charconv>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {
namespace {

/// The number at the start of the text, or none.
std::optional<int> leadingNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int number = 0;
    // Text after the digits is ignored, so "12abc" gives 12; a number too large for an int counts
    // as none.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    return number;
}

/// The slots' skin child, by name, or the element's child kept under it.
rt::Ref<rt::DisplayObjectContainer> slotSkin(rt::DisplayObjectContainer& skin, const std::string& name) {
    rt::Ref<rt::DisplayObject> child(skin.getChildByName(name));
    if (!child)
        if (auto* named = dynamic_cast<INamedChildren*>(&skin))
            child = named->namedChild(name);
    return rt::cast<rt::DisplayObjectContainer>(child);
}

/// Keeps a spent range from making a huge number of renderers.
constexpr int MAX_SLOTS = 1000;

} // namespace

void BaseList::setDataSource(rt::Value data) {
    _takeSelection(nullptr);
    m_arDataSource = data.isArray() ? std::move(data) : rt::Value::array();
    _refresh(0);
}

void BaseList::setSelectedIndex(int index) {
    // Both bounds are needed: setNumItems() can change m_nItems without touching the renderers. A
    // place may also be null, as in a DynamicList that is still building.
    if (index >= 0 && index < m_nItems && index < static_cast<int>(m_vtItems.size()) &&
        m_vtItems[static_cast<std::size_t>(index)])
        m_vtItems[static_cast<std::size_t>(index)]->setSelected(true);
    else
        _takeSelection(nullptr);
}

void BaseList::setSelection(const rt::Ref<ListItem>& item) {
    if (item)
        item->setSelected(true);
    else
        _takeSelection(nullptr);
}

rt::Value BaseList::selectedData() const {
    return m_selection ? m_selection->data() : rt::Value(nullptr);
}

void BaseList::_requireSkin() const {
    if (!skin())
        throw Error(NO_SKIN);
}

void BaseList::setInitValue(const std::string& range, ItemRenderer renderer, bool autoDispose) {
    _requireSkin();
    m_classItemRenderer = renderer ? std::move(renderer) : rendererOf<ListItem>();
    setAutoDispose(autoDispose);
    m_vtItems.clear();
    std::size_t dash = range.find('-');
    // For "3-5" the dash is at 1, so first is 3 and last is 5: item3 to item5 get the indexes 0 to
    // 2. Without a dash last stays empty and no slot is made.
    std::optional<int> first = leadingNumber(range.substr(0, dash));
    std::optional<int> last =
        dash == std::string::npos ? std::nullopt : leadingNumber(std::string_view(range).substr(dash + 1));
    // The difference is one less than the count: "0-999" makes 1000 renderers, "0-1000" makes
    // none.
    if (first && last && *last - *first < MAX_SLOTS) {
        int k = 0;
        for (int n = *first; n <= *last; ++n, ++k) {
            rt::Ref<ListItem> item = m_classItemRenderer();
            item->setSkin(slotSkin(*skin(), "item" + std::to_string(n)));
            item->setInitValue(k, false);
            _listenTo(*item);
            m_vtItems.push_back(item);
        }
    }
    m_nItems = static_cast<int>(m_vtItems.size());
}

void BaseList::_refresh(int start) {
    // Slots past the end of the data get null in place of their old element: with three elements,
    // ten slots and start 0, slots 3 to 9 receive null.
    for (std::size_t k = 0; k < m_vtItems.size(); ++k)
        if (m_vtItems[k])
            m_vtItems[k]->setData(_dataAt(start + static_cast<int>(k)));
    setSelectedIndex(NO_INDEX);
}

rt::Value BaseList::_dataAt(int index) const {
    rt::ValueArray* data = _data();
    if (!data || index < 0 || index >= static_cast<int>(data->dense.size()))
        return nullptr;
    return data->dense[static_cast<std::size_t>(index)];
}

void BaseList::_listenTo(ListItem& item) {
    item.addEventListener(rt::MouseEvent::CLICK, rt::listener(this, &BaseList::_onItemClick));
    item.addEventListener(CompEvent::ITEM_SELECTED, rt::listener(this, &BaseList::_onItemSelected));
}

// Has to name the same events and methods as _listenTo(), or a dropped renderer would keep calling
// the list.
void BaseList::_stopListeningTo(ListItem& item) {
    item.removeEventListener(rt::MouseEvent::CLICK, rt::listener(this, &BaseList::_onItemClick));
    item.removeEventListener(CompEvent::ITEM_SELECTED, rt::listener(this, &BaseList::_onItemSelected));
}

void BaseList::_onItemSelected(CompEvent& event) {
    _takeSelection(event.data().as<ListItem>());
}

// Only reports the click; the selection changes when a renderer sends ITEM_SELECTED.
void BaseList::_onItemClick(rt::MouseEvent& event) {
    rt::Ref<ListItem> item(dynamic_cast<ListItem*>(event.currentTarget()));
    sendComponentEvent(CompEvent::ITEM_CLICK, item);
}

void BaseList::_takeSelection(const rt::Ref<ListItem>& item) {
    // Unmarks the previous renderer before the new one is recorded. Taking the current selection
    // again skips this step but still sends ITEM_SELECTED.
    if (m_selection && m_selection != item && m_selection->selected())
        m_selection->setSelected(false);
    int index = NO_INDEX;
    if (item)
        if (auto found = std::find(m_vtItems.begin(), m_vtItems.end(), item); found != m_vtItems.end())
            index = static_cast<int>(found - m_vtItems.begin());
    m_selectedIndex = index;
    if (index == NO_INDEX) {
        m_selection = nullptr;
        return;
    }
    // Index and renderer are both set before the event goes out, so a listener that asks the list
    // sees the new selection. Clearing sends no event.
    m_selection = item;
    sendComponentEvent(CompEvent::ITEM_SELECTED, item);
}

void BaseList::dispose() {
    if (disposed())
        return;
    // The renderers move to a local vector first, so code that runs while they are disposed finds
    // the list already empty.
    std::vector<rt::Ref<ListItem>> items = std::move(m_vtItems);
    m_vtItems.clear();
    for (const rt::Ref<ListItem>& item : items)
        if (item) {
            _stopListeningTo(*item);
            item->dispose();
        }
    m_selection = nullptr;
    m_selectedIndex = NO_INDEX;
    m_nItems = 0;
    m_arDataSource = nullptr;
    m_classItemRenderer = nullptr;
    BaseComponent::dispose();
}

} // namespace orvane
