/*
 * Draws a modal cover and draws it again at every screen-fitted event. The listener added in
 * created() is removed in dispose() with the same event and method, so the two calls must change
 * together.
 */
#include "game/common/windows/ScreenCover.h"

#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/OrvaneFactory.h"

namespace game {

ScreenCover::ScreenCover(Pane pane) : pane_(pane) {}

void ScreenCover::created() {
    Sprite::created();
    // Also while the pane is hidden, so that it shows fitted to the screen it is shown on.
    orvane::OrvaneFactory::GBC().addEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                  rt::listener(this, &ScreenCover::onScreenFitted));
}

void ScreenCover::onScreenFitted(rt::Event&) {
    fitToScreen();
}

void ScreenCover::fitToScreen() {
    IOSWindow::drawModalCover(*this);
    // A cover that moves with its window is finished once drawn. The other kind moves its parent
    // and not itself, so the cover keeps its place inside the pane.
    if (pane_ != Pane::KeptAtTheCentre)
        return;
    if (rt::DisplayObjectContainer* holder = parent()) {
        holder->setX(Platform::WIDTH_HALF());
        holder->setY(Platform::HEIGHT_HALF());
    }
}

void ScreenCover::dispose() {
    orvane::OrvaneFactory::GBC().removeEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                     rt::listener(this, &ScreenCover::onScreenFitted));
    Sprite::dispose();
}

} // namespace game
