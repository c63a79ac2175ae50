/*
 * Runs the game's root object from creation to disposal. created() makes the splash picture and
 * calls startUp() once there is a stage; startUp() runs the root's start-up, sets and measures the
 * stage, adds the listeners and hands over to startUpModules(). Resizes go through askForRescale()
 * and a timer to rescale(), which stores the new size in Platform before telling the global bus. A
 * reset and the final dispose() share disposeManagers() and emptyLayers(); only the reset then
 * calls startUpModules() again, so whatever a second run needs must survive those two.
 */
#include "game/Game.h"

#include <cmath>
#include <string_view>

#include "game/common/components/QBubbleText.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/config/ConfigModule.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/MouseEvent.h"

namespace embedded {
std::string_view splashPng();
}

namespace game {
namespace {

// The span only views the embedded bytes; the cast is needed because they come as char and the
// decoder takes unsigned bytes.
rt::Ref<rt::Bitmap> makeSplash() {
    std::string_view png = embedded::splashPng();
    auto picture =
        rt::BitmapData::decodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    auto splash = rt::make<rt::Bitmap>(picture);
    splash->setName("splash");
    splash->setY(Game::SPLASH_Y);
    return splash;
}

/// Whether the press landed on a button or on a list item (its skin or anything inside).
bool pressedAControl(rt::DisplayObject* target) {
    // The target is the deepest object hit, so the walk goes up through the parents: a press on a
    // label inside a button reaches the button one step later. A null target skips the loop and
    // gives false.
    for (rt::DisplayObject* at = target; at; at = at->parent()) {
        if (dynamic_cast<orvane::KUIButton*>(at) || orvane::ListItem::isItemSkin(*at))
            return true;
    }
    return false;
}

} // namespace

// Chooses how a window maps to the design. A height from 640 to 768 keeps the window's own size
// and names no scale mode. Any other height is laid out at 768, with the width in proportion: 1920
// x 1080 gives ry 1.40625 and rx 1.5, so ShowAll and a width of 1365 (the fraction is cut off);
// 1000 x 1536 gives ry 2 and rx 0.78, so NoBorder and a width of 500.
Game::ScreenFit Game::fitScreen(int windowWidth, int windowHeight) {
    ScreenFit fit;
    if (windowHeight >= LOWEST_PLAIN_HEIGHT && windowHeight <= DESIGN_HEIGHT) {
        fit.width = windowWidth;
        fit.height = windowHeight;
        return fit;
    }
    double ry = static_cast<double>(windowHeight) / DESIGN_HEIGHT;
    double rx = static_cast<double>(windowWidth) / DESIGN_WIDTH;
    fit.scaleMode = ry > rx ? rt::StageScaleMode::NoBorder : rt::StageScaleMode::ShowAll;
    fit.width = static_cast<int>(windowWidth / ry);
    // windowHeight / ry, which is the design height: written so, it cannot round below it.
    fit.height = DESIGN_HEIGHT;
    return fit;
}

Game::Game() = default;
Game::~Game() = default;

// The splash has to exist before startUp(), which may run at once from here and puts the picture
// on the display list.
void Game::created() {
    Orvane::created();
    splash_ = makeSplash();
    Platform::setInitImage(splash_);
    orvane::AssetUtil::Instance().doGC(true);
    if (stage())
        startUp();
    else
        addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &Game::onAddedToStage));
    // For the whole run: a reset keeps the bus and this subscription.
    orvane::OrvaneFactory::GBC().addEventListener(ResetGameEvent::RESET,
                                                  rt::listener(this, &Game::onResetGame));
}

// The listener takes itself off, so that only the first arrival on a stage starts the game.
void Game::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &Game::onAddedToStage));
    startUp();
}

// Needs a stage, which the steps below use without a check.
void Game::startUp(const std::string& version) {
    if (started_)
        return;
    // Set before the work begins, so that a call arriving during the start-up returns at once.
    started_ = true;
    Orvane::startUp(version);
    applyStageSettings();
    // The size is read after the scale mode is set, because the stage's size depends on that mode.
    takeScreenSize();
    stage()->addEventListener(rt::Event::RESIZE, rt::listener(this, &Game::onStageResize));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &Game::onPress));
    startUpModules();
}

void Game::dispose() {
    // Holds a reference to the end of the method, since the teardown may drop the last one held
    // elsewhere.
    rt::Ref<Game> keep(this);
    // Unsubscribed first, so that a reset sent during the teardown cannot start the modules again.
    orvane::OrvaneFactory::GBC().removeEventListener(ResetGameEvent::RESET,
                                                     rt::listener(this, &Game::onResetGame));
    if (rt::Stage* on = stage())
        on->removeEventListener(rt::Event::RESIZE, rt::listener(this, &Game::onStageResize));
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &Game::onPress));
    // Without a start there are no layers to empty: exclusiveLay_ and topBarLay_ are null until
    // initUI().
    if (started_) {
        disposeManagers();
        // The end of the game retires the sound manager too, which a reset only empties.
        orvane::GSoundManager::Instance().dispose();
        emptyLayers();
    }
    Orvane::dispose();
}

// The parent is checked first, so that the index is only asked for while the picture is a child of
// this object.
bool Game::splashShown() const {
    return splash_->parent() == this && getChildIndex(*splash_) == numChildren() - 1;
}

// The base makes the other six layers and has to run first, as loadingLay_ is used here.
void Game::initUI() {
    Orvane::initUI();
    exclusiveLay_ = rt::make<rt::Sprite>();
    topBarLay_ = rt::make<rt::Sprite>();
    // Index 0 puts this layer beneath all the others.
    addChildAt(exclusiveLay_, 0);
    // Taking the loading layer's index pushes that layer up by one, so the top bar lies directly
    // below it. The index is asked for after the insertion at 0, which has already shifted it.
    addChildAt(topBarLay_, getChildIndex(*loadingLay_));
    // Neither the layer nor its children take the mouse, so what is shown there does not catch
    // presses meant for the layers below.
    mouseUILay_->setMouseEnabled(false);
    mouseUILay_->setMouseChildren(false);
    nameLayers();
}

// So that a look at the display tree tells the layers apart.
void Game::nameLayers() {
    exclusiveLay_->setName("exclusiveLayer");
    normalLay_->setName("normalLayer");
    popLay_->setName("popUpLayer");
    topBarLay_->setName("topBarLayer");
    loadingLay_->setName("loadingLayer");
    msgBoxLay_->setName("msgBoxLayer");
    tipsLay_->setName("tipsLayer");
    mouseUILay_->setName("mouseUILayer");
}

// Hands out layers that initUI() makes, so it must run after it.
void Game::initStatics() {
    Orvane::initStatics();
    orvane::MsgBox::setDefaultskinClassName(MSGBOX_LAYOUT, orvane::MsgBox::makerOf<KUIMsgBoxUI>());
    ExclusiveLayer::INIT(exclusiveLay_);
    AvatarTopbarLayer::INIT(topBarLay_);
    orvane::Cookies::setSubDir(LOCAL_STORAGE_FOLDER);
}

void Game::applyStageSettings() {
    rt::Stage& on = *stage();
    on.setQuality(rt::StageQuality::Low);
    on.setAlign(rt::StageAlign::TopLeft);
    on.setScaleMode(rt::StageScaleMode::NoScale);
}

// The first size is the stage's own; fitScreen() comes in only with a rescale.
void Game::takeScreenSize() {
    Platform::setWIDTH(stage()->stageWidth());
    Platform::setHEIGHT(stage()->stageHeight());
}

void Game::startUpModules() {
    // Added last, the picture lies above all layers. splash_ keeps it alive after StartUpCommand
    // takes it off, so a reset can show it again.
    addChild(splash_);
    Orvane::startUpModules();
    orvane::ModuleLocator::Instance().fetchModule<ConfigModule>()->startUp();
}

// ---- the screen ----

void Game::onStageResize(rt::Event&) {
    askForRescale();
}

void Game::askForRescale() {
    rescalePending_ = true;
    // A request while one waits is ignored, so a burst gives one rescale.
    orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &Game::rescale), RESCALE_DELAY_MS);
}

void Game::rescale() {
    // Cleared before the work, so that a request made during it stays marked.
    rescalePending_ = false;
    rt::Stage& on = *stage();
    ScreenFit fit = fitScreen(on.windowWidth(), on.windowHeight());
    if (fit.scaleMode)
        on.setScaleMode(*fit.scaleMode);
    on.setDesignSize(fit.width, fit.height);
    Platform::setWIDTH(fit.width);
    Platform::setHEIGHT(fit.height);
    // Sent last, so that listeners read the new width and height from Platform.
    orvane::OrvaneFactory::GBC().dispatchEvent(rt::make<orvane::GBCEvent>(ScreenFittedEvent::SCREEN_FITTED));
}

// Listens on the root, which presses on anything beneath it reach by bubbling.
void Game::onPress(rt::MouseEvent& event) {
    if (pressedAControl(dynamic_cast<rt::DisplayObject*>(event.target())))
        BGMnSE::Instance().playSE(std::string(SE::CLICK), 1, true);
}

// ---- the reset ----

void Game::onResetGame(rt::Event&) {
    disposeManagers();
    emptyLayers();
    // disposeManagers() has ended the timer of a waiting rescale, so it is asked for again here,
    // with the full delay. Asked for any earlier, it would be lost with the other timers.
    if (rescalePending_)
        askForRescale();
    startUpModules();
}

// The order matters: timers and frame handlers go last, so that those added while the other
// managers are being disposed go too.
void Game::disposeManagers() {
    QBubbleText::clearAll();
    orvane::MouseDrag::Instance().dispose();
    orvane::DragDrop::Instance().dispose();
    orvane::TipManager::clearAll();
    orvane::MVCCharge::Instance().dispose();
    // The lists of the windows that the registry disposed left the drag manager as they went,
    // which made it again.
    orvane::DragDrop::Instance().dispose();
    // Asks exists() first, so that Instance() is not called merely to dispose of something never
    // made.
    if (BGMnSE::exists())
        BGMnSE::Instance().dispose();
    orvane::GSoundManager::Instance().removeAll();
    if (HTTPSevice::exists())
        HTTPSevice::Instance().dispose();
    orvane::BmpPlayer::Instance().dispose();
    orvane::KUIManager::Instance().dispose();
    orvane::GTimerManager::Instance().disposeAll();
    orvane::EnterFrame::Instance().removeAll();
}

// Only the contents go; the eight layers stay in place for the next run. The splash is a child of
// the root, so this does not touch it.
void Game::emptyLayers() {
    for (const auto& layer :
         {exclusiveLay_, topBarLay_, loadingLay_, mouseUILay_, msgBoxLay_, normalLay_, popLay_, tipsLay_})
        layer->removeChildren();
}

} // namespace game
