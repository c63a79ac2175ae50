/*
 * Runs a window through build, show, hide and release, steered by shown_, initing_ and inited_. A
 * build makes the skin, injects, binds children and ends in initView, which puts the window on
 * screen only if shown_ is still set; show() and the build may therefore finish in either order.
 * Later changes of position or stage size go through layoutLater into a queue that doCallLater
 * empties on the next frame. releaseView undoes the build and drops the queue, after which show()
 * can build again from the same class name.
 */
#include "orvane/framework/SpriteWindow.h"

#include <exception>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/IDrag.h"
#include "orvane/framework/assistant/ui/IDrop.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace orvane {
namespace {

constexpr const char* ALREADY_BUILT = "此窗体已经初始化，无法再次初始化！";
constexpr const char* BUILDING = "窗体正在初始化，不能再次调用_startInitView";
constexpr const char* CLEAR_ON_HIDE = "clearOnHide";

} // namespace

unsigned SpriteWindow::STAGE_CENTER_X = 0;
unsigned SpriteWindow::STAGE_CENTER_Y = 0;

rt::Point SpriteWindow::screenCentre() {
    double width = 0;
    double height = 0;
    if (rt::Host::hasCurrent()) {
        rt::Stage& stage = rt::Host::current().stage();
        width = stage.stageWidth();
        height = stage.stageHeight();
    }
    // A non-zero static wins on its own axis; otherwise half the stage is cut to a whole number.
    // With both statics 0, a 1001 by 600 stage gives (500, 300); setting STAGE_CENTER_X to 400
    // changes only x, giving (400, 300).
    double x = STAGE_CENTER_X ? STAGE_CENTER_X : rt::toInt(width / 2);
    double y = STAGE_CENTER_Y ? STAGE_CENTER_Y : rt::toInt(height / 2);
    return {x, y};
}

SpriteWindow::SpriteWindow(bool modal) : modal_(modal) {}

void SpriteWindow::setClearOnHide(bool clear) {
    clearOnHide_ = clear;
    // During a stepped build inited_ is still false, so only the flag is stored and the view is
    // released at the next hide().
    if (clear && inited_)
        releaseView();
}

// ---- position ----

rt::DisplayObject* SpriteWindow::body() const {
    // There are three states: the window itself until setupUI succeeds, then the skin, then null
    // once releaseBody has run. Callers must allow for null.
    return bodyIsSelf_ ? const_cast<SpriteWindow*>(this) : body_.get();
}

rt::Ref<rt::DisplayObject> SpriteWindow::bodyRef() const {
    return rt::Ref<rt::DisplayObject>(body());
}

double SpriteWindow::x() const {
    rt::DisplayObject* b = body();
    return b ? b->x() : DisplayObject::x();
}

double SpriteWindow::y() const {
    rt::DisplayObject* b = body();
    return b ? b->y() : DisplayObject::y();
}

void SpriteWindow::setX(double value) {
    rt::DisplayObject* b = body();
    // An unchanged value returns early, so no layout pass is queued for it. The accessors called
    // on b are those of DisplayObject, which keeps this from calling itself while the body is
    // still the window.
    if (!b || value == b->x())
        return;
    b->setX(value);
    layoutLater();
}

void SpriteWindow::setY(double value) {
    rt::DisplayObject* b = body();
    if (!b || value == b->y())
        return;
    b->setY(value);
    layoutLater();
}

void SpriteWindow::moveTo(double x, double y) {
    // Both setters ask for a layout, but the queue holds one entry per handler, so a move on both
    // axes leads to a single pass.
    setX(x);
    setY(y);
}

// ---- building ----

void SpriteWindow::registerUI(const std::string& className) {
    bodyClass_ = className;
    if (shown_)
        startInitView();
}

void SpriteWindow::startInitView(bool steps) {
    if (inited_)
        throw Error(ALREADY_BUILT);
    // A second show() during a stepped build ends here with a log entry. Its data, centring and
    // shown_ are already stored, and the running build picks them up in initView.
    if (initing_) {
        rt::log(describe(), BUILDING);
        return;
    }
    // The queue must exist before the first callLater below, which throws without it. Emplacing
    // also discards whatever an earlier queue held.
    delayed_.emplace();
    if (!steps) {
        setupUI();
        mvcCharge().initMVCObject(*this);
        transferDefinitions();
        doInitView();
        return;
    }
    // From here each step queues the next one, so the body, injection, binding and completion fall
    // on successive passes of doCallLater. The flag stays set until initView ends or the view is
    // released.
    initing_ = true;
    setupUI();
    callLater(handler(this, &SpriteWindow::doInitMVCObject));
}

void SpriteWindow::doInitMVCObject() {
    // Injection comes before child binding, so that a field that is both injected and named in
    // the skin holds the registry's instance when it is given its skin.
    mvcCharge().initMVCObject(*this);
    callLater(handler(this, &SpriteWindow::doTransferDefinitions));
}

void SpriteWindow::doTransferDefinitions() {
    transferDefinitions();
    callLater(handler(this, &SpriteWindow::doInitView));
}

void SpriteWindow::doInitView() {
    initView();
    if (bindOnInit())
        initBindings();
    // onShow comes last, when the view is on the display list and its bindings are made. A window
    // hidden during its build skips it until the next show().
    if (shown_)
        onShow();
}

void SpriteWindow::initView() {
    if (inited_)
        throw Error(ALREADY_BUILT);
    // Set before the display calls below, because layoutLater ignores requests while inited_ is
    // false and the first layout pass would be lost.
    inited_ = true;
    if (shown_) {
        addToDisplay();
        // The first showing places the body directly instead of sliding it; show() on a view
        // already built passes true and slides it.
        checkToCenter(false);
    }
    addListen();
    initing_ = false;
}

void SpriteWindow::setupUI() {
    // The result is checked before body_ and bodyIsSelf_ change, so a failed lookup leaves body()
    // answering as before.
    rt::Ref<rt::DisplayObject> built = getAssetByClassName(bodyClass_);
    if (!built)
        throw Error(describe() + "的皮肤" + bodyClass_ + "不是显示对象！");
    body_ = built;
    bodyIsSelf_ = false;
    // Index 0 puts the skin beneath children the window already has.
    addChildAt(built, 0);
}

void SpriteWindow::transferDefinitions() {
    if (!bodyIsSelf_ && body_)
        AssetUtil::Instance().transferDefinitions(
            dynamic_cast<rt::DisplayObjectContainer*>(body_.get()), this, &description(),
            [this](const std::string& field) { return filterDefinition(field); });
}

bool SpriteWindow::filterDefinition(const std::string&) {
    return true;
}

bool SpriteWindow::filterReleaseReferences(const std::string& field) {
    // The field of this name is held out of the release, so a window that releases on hide keeps
    // its setting for the next show.
    return field != CLEAR_ON_HIDE;
}

rt::Ref<rt::DisplayObject> SpriteWindow::getAssetByClassName(const std::string& className) {
    return AssetUtil::Instance().getAssetBy(className);
}

// ---- showing ----

void SpriteWindow::show(bool center, const rt::Value& data) {
    dataFromShow_ = data;
    center_ = center;
    graphics().clear();
    // Set before building, since registerUI, initView and doInitView read it to decide whether the
    // window goes on screen.
    shown_ = true;
    if (!inited_) {
        startInitView();
        return;
    }
    addToDisplay();
    checkToCenter(true);
    onShow();
}

void SpriteWindow::addToDisplay() {
    PopUpManager::add(rt::Ref<rt::DisplayObject>(this));
    // Must follow the pop-up call: followStageSize finds a stage only once the window is on the
    // display list.
    followStageSize();
}

void SpriteWindow::followStageSize() {
    if (rt::Stage* s = stage())
        s->addEventListener(rt::Event::RESIZE, rt::listener(this, &SpriteWindow::onStageResize));
}

void SpriteWindow::checkToCenter(bool tween) {
    if (center_)
        centreBody(tween);
    shown_ = true;
    layoutLater();
}

void SpriteWindow::centreBody(bool tween) {
    if (tween) {
        toCenter();
        return;
    }
    // A slide still running would go on moving the body away from the position set here.
    clearTweenToCenter();
    rt::Ref<rt::DisplayObject> b = bodyRef();
    if (!b || !b->parent())
        return;
    rt::Point c = screenCentre();
    Util::setCenter(b, rt::toInt(c.x), rt::toInt(c.y), false, CENTER_TWEEN_SECONDS, bodyArea_.get());
}

void SpriteWindow::toCenter() {
    rt::Ref<rt::DisplayObject> b = bodyRef();
    if (!stage() || !inited_ || !b || !b->parent())
        return;
    clearTweenToCenter();
    rt::Point c = screenCentre();
    // The tween is kept so that a later centring or a release can kill it; two slides at once
    // would pull the same body in different directions.
    tweenToCenter_ =
        Util::setCenter(b, rt::toInt(c.x), rt::toInt(c.y), true, CENTER_TWEEN_SECONDS, bodyArea_.get());
}

void SpriteWindow::clearTweenToCenter() {
    if (tweenToCenter_)
        tweenToCenter_->kill();
    tweenToCenter_ = nullptr;
}

void SpriteWindow::layoutLater() {
    if (inited_)
        callLater(handler(this, &SpriteWindow::doLayoutLater));
}

void SpriteWindow::doLayoutLater() {
    if (center_)
        toCenter();
    if (modal_)
        drawModalBg();
}

void SpriteWindow::drawModalBg(std::uint32_t colour, double alpha) {
    // Cleared before the checks, so a window that is off the stage or not modal is left without a
    // background.
    graphics().clear();
    rt::Stage* s = stage();
    if (!modal_ || !s)
        return;
    // The stage's top left corner in the window's own coordinates, because the rectangle is drawn
    // in the window's graphics. On a 1000 by 600 stage with both statics 0 it measures 1100 by 660
    // from that corner; a STAGE_CENTER_X of 400 makes the width 880.
    rt::Point corner = globalToLocal({0, 0});
    double width = STAGE_CENTER_X ? 2.0 * STAGE_CENTER_X : s->stageWidth();
    double height = STAGE_CENTER_Y ? 2.0 * STAGE_CENTER_Y : s->stageHeight();
    graphics().beginFill(colour, alpha);
    graphics().drawRect(corner.x, corner.y, width * MODAL_OVERSIZE, height * MODAL_OVERSIZE);
    graphics().endFill();
}

void SpriteWindow::hide() {
    removeCallLater(handler(this, &SpriteWindow::doLayoutLater));
    graphics().clear();
    // The listener goes before PopUpManager::remove, while stage() still finds the stage. A
    // stepped build is not cancelled by hiding: it finishes off screen, unless clearOnHide_
    // releases it below.
    if (rt::Stage* s = stage())
        s->removeEventListener(rt::Event::RESIZE, rt::listener(this, &SpriteWindow::onStageResize));
    PopUpManager::remove(*this);
    shown_ = false;
    if (clearOnHide_)
        releaseView();
}

// ---- input ----

void SpriteWindow::addListen() {
    SpriteView::addListen();
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &SpriteWindow::onDragerMouseDown));
    addEventListener(rt::MouseEvent::CLICK, rt::listener(this, &SpriteWindow::onClick));
}

void SpriteWindow::removeListen() {
    removeEventListener(rt::MouseEvent::CLICK, rt::listener(this, &SpriteWindow::onClick));
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &SpriteWindow::onDragerMouseDown));
    // Needed when a window is released while still shown, as setClearOnHide(true) does, because
    // that path does not pass through hide().
    if (rt::Stage* s = stage())
        s->removeEventListener(rt::Event::RESIZE, rt::listener(this, &SpriteWindow::onStageResize));
    SpriteView::removeListen();
}

void SpriteWindow::onClick(rt::MouseEvent& event) {
    if (!inited_)
        return;
    auto* clicked = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!clicked)
        return;
    const std::string& name = clicked->name();
    if (name == CLOSE_BUTTON || name == QUIT_BUTTON || name == EXIT_BUTTON)
        hide();
}

void SpriteWindow::onStageResize(rt::Event& event) {
    if (!stage()) {
        // The window left the stage without hide(), so stage() is null and the listener can be
        // removed only through the event's own source.
        if (rt::EventDispatcher* source = event.currentTarget())
            source->removeEventListener(rt::Event::RESIZE, rt::listener(this, &SpriteWindow::onStageResize));
        return;
    }
    layoutLater();
}

void SpriteWindow::onDragerMouseDown(rt::MouseEvent& event) {
    auto* pressed = dynamic_cast<rt::DisplayObject*>(event.target());
    if (pressed && pressed->name() == DRAG_HANDLE)
        startDrag();
}

void SpriteWindow::startDrag() {
    rt::Ref<rt::DisplayObject> b = bodyRef();
    rt::Stage* s = stage();
    if (!b || !s)
        return;
    MouseDrag::Instance().startDrag(b, MouseDrag::DEFAULT);
    // Listens on the stage because the button may be released outside the window. onStageMouseUp
    // removes this listener through the event's source, which works even if the window has left
    // the stage during the drag.
    s->addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &SpriteWindow::onStageMouseUp));
}

void SpriteWindow::onStageMouseUp(rt::MouseEvent& event) {
    if (rt::EventDispatcher* source = event.currentTarget())
        source->removeEventListener(rt::MouseEvent::MOUSE_UP,
                                    rt::listener(this, &SpriteWindow::onStageMouseUp));
    MouseDrag::Instance().stopDrag(body());
}

// ---- the call-later queue ----

bool SpriteWindow::callLaterWith(const Handler& function, Arguments arguments) {
    if (!delayed_)
        throw Error(describe() + "的延迟调用队列只在窗体构建之后、释放之前存在！");
    // The handler is the key: a repeated request is refused and the first arguments stand until
    // the pass has run.
    if (delayed_->hasKey(function))
        return false;
    delayed_->add(function, std::move(arguments));
    EnterFrame::Instance().add(handler(this, &SpriteWindow::doCallLater));
    return true;
}

void SpriteWindow::removeCallLater(const Handler& function) {
    if (delayed_)
        delayed_->remove(function);
}

void SpriteWindow::doCallLater() {
    // Leaves the frame list first, so that a callLater made by one of the calls below can enter it
    // again for the next frame.
    EnterFrame::Instance().remove(handler(this, &SpriteWindow::doCallLater));
    if (!delayed_)
        return;
    // The pass runs over a copy with the queue already emptied. A handler can thus queue itself or
    // the next building step, which then waits for the following pass. removeCallLater works on
    // the queue, not on this copy.
    HashMap<Handler, Arguments> due = delayed_->clone();
    delayed_->clear();
    // Testing delayed_ alone would not do: a call may release the window and build it again,
    // leaving a fresh queue. The changed count still ends the old pass.
    unsigned releasesBefore = releases_;
    for (const Handler& function : due.keys()) {
        // A call that released or ended the window takes the rest of the pass with it.
        if (releases_ != releasesBefore || disposed())
            return;
        function(due.find(function));
    }
}

// ---- the end ----

void SpriteWindow::releaseView() {
    ++releases_;
    dataFromShow_ = nullptr;
    initing_ = false;
    EnterFrame::Instance().remove(handler(this, &SpriteWindow::doCallLater));
    delayed_.reset();
    removeListen();
    clearTweenToCenter();
    inited_ = false;
    // Asks first, so that a release does not reach for a registry that does not exist.
    if (MVCCharge::exists())
        mvcCharge().releaseMVCObject(*this);
    releaseBody();
    leaveManagers();
}

void SpriteWindow::leaveManagers() {
    // Dragging and dropping are optional for a window, so the casts find which interfaces the
    // actual class has.
    auto* source = dynamic_cast<IDrag*>(this);
    auto* target = dynamic_cast<IDrop*>(this);
    if (source)
        DragDrop::Instance().removeDrag(source);
    if (target)
        DragDrop::Instance().removeDrop(target);
    if (TipManager::hasRegister(*this))
        TipManager::unregister(*this);
}

void SpriteWindow::releaseBody() {
    if (!bodyIsSelf_ && body_) {
        // A local reference keeps the skin alive through the steps below, even if clearing the
        // window's fields drops others.
        rt::Ref<rt::DisplayObject> b = body_;
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(b.get());
        AssetUtil::Instance().releaseReferences(
            this, container, &description(),
            [this](const std::string& field) { return filterReleaseReferences(field); });
        AssetUtil::Instance().removeAll(container);
        // A skin that fails to dispose is logged and the release goes on; otherwise body_ would
        // stay set and leaveManagers would not run.
        try {
            b->dispose();
        } catch (const std::exception& error) {
            rt::log("释放body资源出错:", error.what());
        }
        // The skin may have been moved to another parent or already removed, so it is taken out
        // only if it is still a child here.
        if (b->parent() == this)
            removeChild(*b);
    }
    body_ = nullptr;
    bodyIsSelf_ = false;
}

void SpriteWindow::dispose() {
    // Holds the window until the end of this method, since hide() and the releases may drop the
    // last outside reference.
    rt::Ref<SpriteWindow> keep(this);
    AssetUtil::Instance().stopAll(this);
    hide();
    // With clearOnHide_ set, hide() has already released the view and both flags are false, so it
    // is not released twice.
    if (inited_ || initing_)
        releaseView();
    AssetUtil::Instance().removeAll(this);
    SpriteView::dispose();
}

} // namespace orvane
