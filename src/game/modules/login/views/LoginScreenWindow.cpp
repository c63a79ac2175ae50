/*
 * Scales the painted backdrop to cover the platform's screen, once at setup and again at each
 * show. setupUI names the backdrop as the body area before coverScreen runs, because coverScreen
 * works on whatever bodyArea() answers and does nothing when that is null.
 */
#include "game/modules/login/views/LoginScreenWindow.h"

#include <algorithm>

#include "game/common/platform/Platform.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

// The larger ratio wins, so neither side falls short: 1000x500 on a 1200x800 screen gives max(1,
// 1.2, 1.6) = 1.6. A size of zero or less answers 1 before any division.
double LoginScreenWindow::coverScale(double width, double height, double screenWidth, double screenHeight) {
    if (width <= 0 || height <= 0)
        return 1;
    return std::max({1.0, screenWidth / width, screenHeight / height});
}

void LoginScreenWindow::setupUI() {
    IOSWindow::setupUI();
    if (auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(body()))
        setBodyArea(skin->getChildByName(BACKDROP));
    coverScreen();
}

void LoginScreenWindow::onShow() {
    IOSWindow::onShow();
    coverScreen();
}

// The backdrop grows about its own centre, so the screen's parts keep their places on it.
void LoginScreenWindow::coverScreen() {
    rt::DisplayObject* backdrop = bodyArea();
    if (!backdrop)
        return;
    // Dividing by the present scale recovers the unscaled size, so a repeated call arrives at the
    // same scale instead of multiplying the last one.
    double width = backdrop->width() / backdrop->scaleX();
    double height = backdrop->height() / backdrop->scaleY();
    double centreX = backdrop->x() + backdrop->width() / 2;
    double centreY = backdrop->y() + backdrop->height() / 2;
    double scale = coverScale(width, height, Platform::WIDTH(), Platform::HEIGHT());
    backdrop->setScaleX(scale);
    backdrop->setScaleY(scale);
    backdrop->setX(centreX - width * scale / 2);
    backdrop->setY(centreY - height * scale / 2);
}

} // namespace game
