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
    if (mcBg) {
        mcBg->setWidth(txtContent->width() + BACKGROUND_EXTRA_WIDTH);
        mcBg->setHeight(txtContent->height() + BACKGROUND_EXTRA_HEIGHT);
    }
}

} // namespace game
