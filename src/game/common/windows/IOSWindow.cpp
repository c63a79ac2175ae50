/*
 * Ties a framework window to the screen size that Platform reports. addToDisplay() puts the window
 * on the pop-up layer, notes the screen's centre and starts listening for SCREEN_FITTED, and
 * hide() stops listening. In between, each such event places a built window again and redraws its
 * cover through fitToScreen().
 */
#include "game/common/windows/IOSWindow.h"

#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace game {

const rt::Ref<rt::BitmapData>& IOSWindow::MODAL_BMPD() {
    // Built at the first call and shared by every cover, so drawing into it or disposing it would
    // affect them all.
    static const rt::Ref<rt::BitmapData> picture =
        rt::make<rt::BitmapData>(MODAL_SIDE, MODAL_SIDE, true, MODAL_COLOUR);
    return picture;
}

rt::Ref<rt::Sprite> IOSWindow::makeModalCover(const std::string& name, ScreenCover::Pane pane) {
    rt::Ref<ScreenCover> cover = rt::make<ScreenCover>(pane);
    cover->setName(name);
    drawModalCover(*cover);
    return cover;
}

void IOSWindow::drawModalCover(rt::Sprite& cover) {
    // Without the clear, a redraw would lay a second translucent fill over the first and darken
    // the screen.
    cover.graphics().clear();
    cover.graphics().beginBitmapFill(MODAL_BMPD());
    // The origin is the middle: a screen of 1000 by 600 is filled from (-500, -300) to (500, 300).
    cover.graphics().drawRect(-Platform::WIDTH_HALF(), -Platform::HEIGHT_HALF(), Platform::WIDTH(),
                              Platform::HEIGHT());
    cover.graphics().endFill();
}

IOSWindow::IOSWindow(bool modal) : SpriteWindow(modal), modalPicture_(MODAL_BMPD()) {}

void IOSWindow::registerKUI(const std::string& layoutName) {
    layoutName_ = layoutName;
    registerUI(layoutName);
}

rt::Ref<rt::DisplayObject> IOSWindow::getAssetByClassName(const std::string& className) {
    if (!layoutName_.empty() && className == layoutName_)
        return orvane::KUIManager::Instance().getSprite(layoutName_);
    return SpriteWindow::getAssetByClassName(className);
}

void IOSWindow::startInitView(bool) {
    SpriteWindow::startInitView(true);
}

void IOSWindow::addToDisplay() {
    orvane::PopUpManager::add(rt::Ref<rt::DisplayObject>(this));
    // Noted at every show, so that followScreenCentre() can later tell whether the body still
    // stands on this centre.
    placedCentre_ = {static_cast<double>(Platform::WIDTH_HALF()),
                     static_cast<double>(Platform::HEIGHT_HALF())};
    orvane::OrvaneFactory::GBC().addEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                  rt::listener(this, &IOSWindow::onScreenFitted));
}

void IOSWindow::hide() {
    orvane::OrvaneFactory::GBC().removeEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                     rt::listener(this, &IOSWindow::onScreenFitted));
    SpriteWindow::hide();
}

void IOSWindow::keepScreenCentrePlacement(rt::DisplayObject* backButton) {
    screenCentrePlaced_ = true;
    // Held weakly: once the button is gone, fitToScreen() passes null in its place.
    backButton_ = rt::Weak<rt::DisplayObject>(backButton);
}

void IOSWindow::onScreenFitted(rt::Event&) {
    // A window still being built step by step is passed over, as its body is not ready to be
    // placed.
    if (isShow() && isViewInited())
        fitToScreen();
}

void IOSWindow::fitToScreen() {
    // The kept placement wins over centring, and only a window with neither is compared with the
    // old centre.
    if (screenCentrePlaced_)
        ScreenCentrePlacement::apply(*this, backButton_.lock().get());
    else if (center_)
        toCenter();
    else
        followScreenCentre();
    // Overwritten only after followScreenCentre() has compared the body with the old centre;
    // earlier, a body on that centre would no longer match and would stay behind.
    placedCentre_ = {static_cast<double>(Platform::WIDTH_HALF()),
                     static_cast<double>(Platform::HEIGHT_HALF())};
    // Comes last because the cover's corner is worked out from the window's final position.
    drawModalBg();
}

void IOSWindow::followScreenCentre() {
    rt::DisplayObject* b = body();
    // The match is exact: on a change from 800 by 600 to 1000 by 700, a body at (400, 300) moves
    // to (500, 350), while one at (401, 300) stays.
    if (b && b->x() == placedCentre_.x && b->y() == placedCentre_.y)
        moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
}

void IOSWindow::toCenter() {
    rt::DisplayObject* b = body();
    if (!stage() || !isViewInited() || !b || !b->parent())
        return;
    orvane::Util::setCenter(rt::Ref<rt::DisplayObject>(b), Platform::WIDTH_HALF(), Platform::HEIGHT_HALF(),
                            false, orvane::Util::DEFAULT_TWEEN_SECONDS, bodyArea());
}

void IOSWindow::drawModalBg(std::uint32_t colour, double alpha) {
    if (!modalPicture_) {
        SpriteWindow::drawModalBg(colour, alpha);
        return;
    }
    // Cleared before the modal check, so a window that is not modal also loses a cover drawn
    // earlier.
    graphics().clear();
    if (!isModal() || !stage())
        return;
    // The screen's corner in the window's own coordinates keeps the cover on the screen wherever
    // the window stands: for an unscaled window at (40, 30) it is (-40, -30).
    rt::Point corner = globalToLocal({0, 0});
    // Unrepeated, the picture's edge carries outward, so its one colour covers the whole screen.
    graphics().beginBitmapFill(modalPicture_, std::nullopt, false, false);
    graphics().drawRect(corner.x, corner.y, Platform::WIDTH(), Platform::HEIGHT());
    graphics().endFill();
}

void IOSWindow::onClick(rt::MouseEvent& event) {
    SpriteWindow::onClick(event);
    // Tested after the base has handled the click, since that may already have hidden the window.
    if (!autoHideClickOutArea || !isShow())
        return;
    rt::DisplayObject* b = body();
    if (!b)
        return;
    // Body coordinates let the area move with the body: with an unscaled body at (400, 300), a
    // click at (450, 320) is tested as (50, 20).
    rt::Point local = b->globalToLocal({event.stageX(), event.stageY()});
    if (!autoHideClickOutArea->containsPoint(local))
        hide();
}

} // namespace game
