/*
 * Puts a window at half the screen's width and height and moves its back button back by the same
 * halves, plus a margin, since the button's position counts from the window's centre.
 */
#include "game/common/windows/ScreenCentrePlacement.h"

#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"

namespace game {

void ScreenCentrePlacement::apply(IOSWindow& window, rt::DisplayObject* backButton) {
    window.keepScreenCentrePlacement(backButton);
    window.moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
    if (!backButton)
        return;
    backButton->setX(-Platform::WIDTH_HALF() + IOSWindow::BN_BACK_LEFT_SPACE);
    backButton->setY(-Platform::HEIGHT_HALF() + IOSWindow::BN_BACK_TOP_SPACE);
}

} // namespace game
