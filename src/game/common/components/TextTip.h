#pragma once
// The tip of a plain text: the content as rich text on a background 15 pixels wider and 20
// higher than the text.

#include "game/common/components/ComplexTip.h"
#include "runtime/text/TextField.h"

namespace game {

class TextTip : public ComplexTip {
    RT_CLASS(TextTip, ComplexTip, "game.common.components")

public:
    static constexpr const char* LAYOUT = "KUI_TextTipUI";
    static constexpr double BACKGROUND_EXTRA_WIDTH = 15;
    static constexpr double BACKGROUND_EXTRA_HEIGHT = 20;

    TextTip();

    rt::Ref<rt::TextField> txtContent;
    rt::Ref<rt::DisplayObject> mcBg;

    void updateUI() override;

    static void declare(rt::Describer<TextTip>& d);

protected:
    void _initSkin() override;
    void _layout() override;

private:
    void fitBackground();
};

} // namespace game
