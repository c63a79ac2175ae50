#include "game/common/components/TextTip.h"

namespace game {

void TextTip::declare(rt::Describer<TextTip>& d) {
    d.variable("txtContent", &TextTip::txtContent);
    d.variable("mcBg", &TextTip::mcBg);
}

TextTip::TextTip() : ComplexTip(LAYOUT) {}

void TextTip::_initSkin() {
    ComplexTip::_initSkin();
    if (txtContent) {
        txtContent->setAutoSize(rt::TextFieldAutoSize::Left);
        txtContent->setWordWrap(false);
    }
}

void TextTip::updateUI() {
    ComplexTip::updateUI();
    if (!txtContent)
        return;
    txtContent->setHtmlText(content().toString());
    fitBackground();
}

void TextTip::_layout() {
    // A layout's picture has its size only on the stage, which a new tip reaches after its content.
    fitBackground();
    ComplexTip::_layout();
}

void TextTip::fitBackground() {
    if (!txtContent || !mcBg)
        return;
    mcBg->setWidth(txtContent->width() + BACKGROUND_EXTRA_WIDTH);
    mcBg->setHeight(txtContent->height() + BACKGROUND_EXTRA_HEIGHT);
}

} // namespace game
