#include "game/modules/login/views/LoginScreenWindow.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace game {

void LoginScreenWindow::setupUI() {
    IOSWindow::setupUI();
    if (auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(body()))
        setBodyArea(skin->getChildByName(BACKDROP));
}

} // namespace game
