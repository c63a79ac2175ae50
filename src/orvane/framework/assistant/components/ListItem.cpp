/*
 * Ties a renderer's datum, selected flag and button skin together. _initSkin() finds or makes the
 * button, brings it up to date with the flag and steers the pointer to it; _releaseSkin() undoes
 * this. A click ends in setSelected(), which updates the button and then sends ITEM_SELECTED.
 * Skins in use are also kept in one set shared by all items, which isItemSkin() searches.
 */
#include "orvane/framework/assistant/components/ListItem.h"

#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/MouseEvent.h"

#include <unordered_set>

namespace orvane {
namespace {

// Holds plain addresses that are only compared, never followed. An entry must go when its skin is
// released, or another object later created at that address would pass for an item skin.
std::unordered_set<const rt::DisplayObject*>& itemSkins() {
    static std::unordered_set<const rt::DisplayObject*> skins;
    return skins;
}

} // namespace

bool ListItem::isItemSkin(const rt::DisplayObject& object) {
    return itemSkins().contains(&object);
}

void ListItem::declare(rt::Describer<ListItem>& d) {
    d.variable("buttonSkin", &ListItem::buttonSkin);
}

rt::Ref<rt::DisplayObject> ListItem::dragBody() const {
    return DragDrop::Instance().defaultBody();
}

int ListItem::dragLock() const {
    return MouseDrag::REGISTRATION;
}

void ListItem::setData(rt::Value data) {
    // Compared before the move below empties data. With ingroeSameData_ on, setting 5 twice
    // updates the skin once; with it off, twice. Without a skin the datum is only stored.
    bool update = data.isNothing() || !(data == m_objData) || !ingroeSameData_;
    m_objData = std::move(data);
    if (update && skin())
        _updateUI();
}

void ListItem::setSelected(bool selected) {
    selected_ = selected;
    if (buttonSkin)
        buttonSkin->setSelected(selected);
    if (selected)
        sendComponentEvent(CompEvent::ITEM_SELECTED, rt::Ref<ListItem>(this));
}

void ListItem::setInitValue(int index, bool autoDispose) {
    setAutoDispose(autoDispose);
    index_ = index;
}

void ListItem::_initSkin() {
    BaseComponent::_initSkin();
    if (rt::DisplayObjectContainer* own = skin())
        itemSkins().insert(own);
    if (!buttonSkin)
        if (rt::DisplayObjectContainer* other = _getOtherButtonSkin()) {
            buttonSkin = rt::make<GButton>();
            buttonSkin->setSkin(rt::Ref<rt::DisplayObjectContainer>(other));
        }
    if (!buttonSkin)
        return;
    buttonSkin->setAutoDispose(false); // this item disposes it
    // The item may have been selected before it had a skin, so the button catches up here.
    buttonSkin->setSelected(selected_);
    forbidOtherChildren();
}

void ListItem::forbidOtherChildren() {
    rt::DisplayObjectContainer* own = skin();
    // Applies only when the button is a direct child of the skin. If the button wraps the whole
    // skin, as in TextMenuItem, the children are left alone.
    if (!own || buttonSkin->skin() == nullptr || buttonSkin->skin()->parent() != own)
        return;
    for (const rt::Ref<rt::DisplayObject>& child : own->children()) {
        // An override of isAllowForbidChild() may accept only interactive objects, since the cast
        // below is used without a check.
        if (!isAllowForbidChild(child.get()))
            continue;
        auto* interactive = dynamic_cast<rt::InteractiveObject*>(child.get());
        interactive->setMouseEnabled(false);
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
            container->setMouseChildren(false);
    }
}

bool ListItem::isAllowForbidChild(rt::DisplayObject* child) const {
    auto* interactive = dynamic_cast<rt::InteractiveObject*>(child);
    if (!interactive)
        return false;
    return !buttonSkin || buttonSkin->skin() != child;
}

void ListItem::_releaseSkin() {
    // Must come before the base class releases the skin, while skin() still gives the address to
    // erase.
    if (rt::DisplayObjectContainer* own = skin())
        itemSkins().erase(own);
    if (rt::Ref<GButton> button = buttonSkin) {
        buttonSkin = nullptr;
        if (button->skin())
            button->dispose();
    }
    BaseComponent::_releaseSkin();
}

void ListItem::_onMouseEvent(rt::MouseEvent& event) {
    rt::Ref<ListItem> self(this); // a listener may drop the list that holds this item
    BaseComponent::_onMouseEvent(event);
    // Tested after the base class has passed the event on, since a listener may have selected or
    // disposed the item by then.
    if (event.type() == rt::MouseEvent::CLICK && !selected_ && !disposed())
        setSelected(true);
}

} // namespace orvane
