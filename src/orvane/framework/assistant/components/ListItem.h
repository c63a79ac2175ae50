#pragma once
// The base of every list's item renderer: a component that shows one datum in its skin and
// carries a selected flag, mirrored by its button skin. A click on an unselected item selects it.
// Renderers override _updateUI() to show their datum. An item answers the drag and drop contracts
// with plain defaults but is never registered with the drag manager by the toolkit.

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/GButton.h"
#include "orvane/framework/assistant/components/IListItem.h"
#include "orvane/framework/assistant/ui/IDrag.h"
#include "orvane/framework/assistant/ui/IDrop.h"

namespace orvane {

class ListItem : public BaseComponent, public IListItem, public IDrag, public IDrop {
    RT_CLASS(ListItem, BaseComponent, "orvane.framework.assistant.components")

public:
    /// Bound from the skin's child of this name, or made over _getOtherButtonSkin().
    rt::Ref<GButton> buttonSkin;

    // The drag and drop defaults.
    rt::Value dragData() const override { return m_objData; }
    rt::Value dragFrom() const override { return nullptr; }
    rt::Value dropTo() const override { return nullptr; }
    rt::Ref<rt::DisplayObject> dragBody() const override;
    int dragLock() const override;
    bool autoStop() const override { return false; }
    bool dropEnabled() const override { return dropEnabled_; }
    void setDropEnabled(bool enabled) override { dropEnabled_ = enabled; }
    bool dragEnabled() const override { return dragEnabled_; }
    void setDragEnabled(bool enabled) override { dragEnabled_ = enabled; }
    bool dragStartUntilFirstMove() const override { return true; }
    void acceptedByDrop(IDrop& target) override { (void)target; }
    bool dropHandle(IDrag& source) override {
        (void)source;
        return false;
    }

    int index() const override { return index_; }
    const rt::Value& data() const override { return m_objData; }
    /// Updates the skin unless the same datum comes again while ingroeSameData is on; null always
    /// updates.
    void setData(rt::Value data) override;
    rt::DisplayObjectContainer* skin() const override { return BaseComponent::skin(); }
    bool selected() const override { return selected_; }
    /// True announces the selection, also when the item was selected already.
    void setSelected(bool selected) override;
    bool ingroeSameData() const override { return ingroeSameData_; }
    void setIngroeSameData(bool on) override { ingroeSameData_ = on; }
    void setInitValue(int index, bool autoDispose = false) override;
    void resetIndex(int index) override { index_ = index; }

    /// Whether the object is the skin of a list item now, so that a press anywhere can tell
    /// that it landed on an item.
    static bool isItemSkin(const rt::DisplayObject& object);

    static void declare(rt::Describer<ListItem>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    /// The container to wrap as the button skin when the skin has no child named buttonSkin.
    virtual rt::DisplayObjectContainer* _getOtherButtonSkin() { return nullptr; }
    /// Whether that child of the skin stops taking the pointer, so presses reach the button.
    virtual bool isAllowForbidChild(rt::DisplayObject* child) const;
    /// Shows m_objData in the skin.
    virtual void _updateUI() {}

    rt::Value m_objData;

private:
    void forbidOtherChildren();

    bool dropEnabled_ = true;
    bool dragEnabled_ = true;
    bool selected_ = false;
    bool ingroeSameData_ = false;
    int index_ = 0;
};

/// A renderer whose whole skin is its button: its state children switch on roll-over, press and
/// selection.
class TextMenuItem : public ListItem {
    RT_CLASS(TextMenuItem, ListItem, "orvane.framework.assistant.components")

protected:
    rt::DisplayObjectContainer* _getOtherButtonSkin() override { return skin(); }
};

} // namespace orvane
