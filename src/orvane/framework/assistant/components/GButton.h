#pragma once
// The toolkit's skinned button: it finds its state pictures and its label among the skin's
// children by name, shows one state picture at a time as the pointer moves over and presses it,
// and carries a selected flag that shows the selected picture and recolours the label. A button
// disposes itself on the frame after its skin leaves the stage unless its owner turns that off.

#include <cstdint>
#include <string>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/text/TextField.h"

namespace orvane {

class GButton : public BaseComponent {
    RT_CLASS(GButton, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr std::uint32_t DEFAULT_SELECTED_TEXT_COLOR = 0xFFC000;

    // Bound from the skin's children of these names; each is optional.
    rt::Ref<rt::DisplayObject> overState;
    rt::Ref<rt::DisplayObject> outState;
    rt::Ref<rt::DisplayObject> selectedState;
    rt::Ref<rt::DisplayObject> downState;
    rt::Ref<rt::TextField> txtLabel;

    GButton();

    bool selected() const { return selected_; }
    virtual void setSelected(bool selected);
    /// Disabling an unselected button brings back its out picture.
    void setEnabled(bool enabled) override;
    const std::string& label() const { return label_; }
    void setLabel(const std::string& text);
    /// A datum that the owner attaches to the button.
    const rt::Value& data() const { return data_; }
    void setData(rt::Value data) { data_ = std::move(data); }
    std::uint32_t selectedTextColor() const { return selectedTextColor_; }
    /// Takes effect at the next selection.
    void setSelectedTextColor(std::uint32_t color) { selectedTextColor_ = color; }

    static void declare(rt::Describer<GButton>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    /// Shows one state picture, or none.
    void _showState(rt::DisplayObject* state);

    /// The label's colour while not selected: the colour it had when the skin was set.
    std::uint32_t m_normalTextColor = 0;

private:
    bool selected_ = false;
    std::string label_;
    rt::Value data_;
    std::uint32_t selectedTextColor_ = DEFAULT_SELECTED_TEXT_COLOR;
};

} // namespace orvane
