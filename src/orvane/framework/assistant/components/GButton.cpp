/*
 * Switches a skin between its state pictures on pointer events, selection and disabling, all
 * through _showState. That method first offers the change to the skin's own IButtonSkin, where
 * ButtonSkin::of finds one, and otherwise switches the visibility of the skin's children.
 * _initSkin records the label's unselected colour, which setSelected puts back when the selection
 * ends.
 */
#include "orvane/framework/assistant/components/GButton.h"

#include "orvane/framework/assistant/components/ButtonSkin.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {

GButton::GButton() {
    setAutoDispose(true);
}

void GButton::declare(rt::Describer<GButton>& d) {
    d.variable("overState", &GButton::overState);
    d.variable("outState", &GButton::outState);
    d.variable("selectedState", &GButton::selectedState);
    d.variable("downState", &GButton::downState);
    d.variable("txtLabel", &GButton::txtLabel);
}

void GButton::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    if (selected) {
        if (txtLabel)
            txtLabel->setTextColor(selectedTextColor_);
        // Without a selected picture the present one stays, and only the label's colour shows the
        // selection.
        if (selectedState)
            _showState(selectedState.get());
    } else {
        _showState(outState.get());
        if (txtLabel)
            txtLabel->setTextColor(m_normalTextColor);
    }
}

void GButton::setEnabled(bool enabled) {
    BaseComponent::setEnabled(enabled);
    // A selected button keeps its selected picture while disabled.
    if (!enabled && !selected_)
        _showState(outState.get());
}

void GButton::setLabel(const std::string& text) {
    // Stored even without a skin, but _initSkin replaces it with the text of txtLabel or clears
    // it, so a label lasts only when set after the skin.
    label_ = text;
    if (skin())
        if (IButtonSkin* button = ButtonSkin::of(*skin())) {
            button->setLabel(text);
            return;
        }
    if (txtLabel)
        txtLabel->setText(text);
}

void GButton::_initSkin() {
    BaseComponent::_initSkin();
    _showState(outState.get());
    if (txtLabel) {
        label_ = txtLabel->text();
        m_normalTextColor = txtLabel->textColor();
    } else {
        label_.clear();
    }
    setMouseChildren(false);
    setButtonMode(true);
}

void GButton::_releaseSkin() {
    data_ = nullptr;
    label_.clear();
    BaseComponent::_releaseSkin();
}

void GButton::_onMouseEvent(rt::MouseEvent& event) {
    // While selected or disabled the picture is frozen. Over and down need a picture of their own,
    // or the present one stays; ROLL_OUT goes ahead even with a null outState.
    if (!selected_ && enabled()) {
        const std::string& type = event.type();
        if (type == rt::MouseEvent::ROLL_OVER && overState)
            _showState(overState.get());
        else if (type == rt::MouseEvent::ROLL_OUT)
            _showState(outState.get());
        else if (type == rt::MouseEvent::MOUSE_DOWN && downState)
            _showState(downState.get());
    }
    BaseComponent::_onMouseEvent(event);
}

void GButton::_showState(rt::DisplayObject* state) {
    rt::DisplayObjectContainer* own = skin();
    if (!own)
        return;
    if (IButtonSkin* button = ButtonSkin::of(*own)) {
        try {
            button->showState(state);
            return;
        } catch (const std::exception&) {
            // Switched by the children's visibility below instead.
        }
    }
    // Everything is hidden first so that one picture at most remains. The label is a child too and
    // has to be shown again; a null state leaves the label alone.
    AssetUtil::Instance().setChildrenVisible(*own, false);
    if (txtLabel)
        txtLabel->setVisible(true);
    if (state)
        state->setVisible(true);
}

} // namespace orvane
