#include "game/modules/rookieGuide/RookieGuideModule.h"

#include <array>
#include <vector>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/platform/Platform.h"
#include "game/modules/main/views/PauseWindow.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/events/OrvaneEvent.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

/// The pointer events that the confinement watches.
constexpr std::array<const char*, 6> CONFINED_EVENTS{
    rt::MouseEvent::MOUSE_DOWN,  rt::MouseEvent::ROLL_OVER,  rt::MouseEvent::CLICK,
    rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END,
};
constexpr bool CAPTURE = true;

/// Whether the object is drawn above the other: of their branches under the nearest container
/// that holds both, its own comes later. Neither is above what holds it.
bool standsAbove(const rt::DisplayObject& object, const rt::DisplayObject& other) {
    std::vector<const rt::DisplayObject*> mine;
    std::vector<const rt::DisplayObject*> theirs;
    for (const rt::DisplayObject* at = &object; at; at = at->parent())
        mine.push_back(at);
    for (const rt::DisplayObject* at = &other; at; at = at->parent())
        theirs.push_back(at);
    auto a = mine.rbegin();
    auto b = theirs.rbegin();
    if (*a != *b)
        return false; // on two display lists
    while (std::next(a) != mine.rend() && std::next(b) != theirs.rend() && *std::next(a) == *std::next(b)) {
        ++a;
        ++b;
    }
    if (std::next(a) == mine.rend() || std::next(b) == theirs.rend())
        return false;
    const auto* common = dynamic_cast<const rt::DisplayObjectContainer*>(*a);
    return common && common->getChildIndex(**std::next(a)) > common->getChildIndex(**std::next(b));
}

} // namespace

void RookieGuideModule::declare(rt::Describer<RookieGuideModule>& d) {
    orvane::inject(d, "rookieGuideModel", &RookieGuideModule::rookieGuideModel);
}

void RookieGuideModule::doStartUp() {
    QModule::doStartUp();
    addListeners();
}

void RookieGuideModule::addListeners() {
    if (listening_)
        return;
    addGBCEvent(orvane::KUIGuideTip::GUIDE_TIP_ADDED_TO_STAGE,
                rt::listener(this, &RookieGuideModule::onGuideTipAdded));
    addGBCEvent(orvane::KUIGuideTip::GUIDE_TIP_REMOVED_FROM_STAGE,
                rt::listener(this, &RookieGuideModule::onGuideTipRemoved));
    stage_ = orvane::OrvaneFactory::stage();
    if (rt::Ref<rt::Stage> stage = stage_.lock())
        for (const char* type : CONFINED_EVENTS)
            stage->addEventListener(type, rt::listener(this, &RookieGuideModule::onStagePointer), CAPTURE);
    listening_ = true;
}

void RookieGuideModule::removeListeners() {
    if (!listening_)
        return;
    removeGBCEvent(orvane::KUIGuideTip::GUIDE_TIP_ADDED_TO_STAGE,
                   rt::listener(this, &RookieGuideModule::onGuideTipAdded));
    removeGBCEvent(orvane::KUIGuideTip::GUIDE_TIP_REMOVED_FROM_STAGE,
                   rt::listener(this, &RookieGuideModule::onGuideTipRemoved));
    if (rt::Ref<rt::Stage> stage = stage_.lock())
        for (const char* type : CONFINED_EVENTS)
            stage->removeEventListener(type, rt::listener(this, &RookieGuideModule::onStagePointer), CAPTURE);
    stage_ = nullptr;
    listening_ = false;
}

void RookieGuideModule::onGuideTipAdded(rt::Event& event) {
    if (auto* announced = dynamic_cast<orvane::MVCEvent*>(&event))
        rookieGuideModel->addGuide(announced->data().as<orvane::KUIGuideTip>());
}

void RookieGuideModule::onGuideTipRemoved(rt::Event& event) {
    if (auto* announced = dynamic_cast<orvane::MVCEvent*>(&event))
        rookieGuideModel->removeGuide(announced->data().as<orvane::KUIGuideTip>());
}

void RookieGuideModule::onStagePointer(rt::Event& event) {
    auto* pointer = dynamic_cast<rt::PointerEvent*>(&event);
    if (!pointer || touchesAreFree())
        return;
    rt::Ref<orvane::KUIGuideTip> tip = rookieGuideModel->currentGuide();
    if (!tip || !tip->stage() || !focusCanBePressed(*tip))
        return;
    if (!isAllowed(*tip, *pointer)) {
        event.stopImmediatePropagation();
        event.preventDefault();
        return;
    }
    if (event.type() == rt::MouseEvent::CLICK && tip->autoSubmit())
        submitOnClick(tip, event);
}

// What stands above every step must stay usable whatever the step: the pause window, the message
// boxes (a network alert among them) and the notice of a failed load. Their covers take every
// touch below them, so while one shows nothing needs confining.
bool RookieGuideModule::touchesAreFree() const {
    return pauseWindowShown() || orvane::MsgBox::numChildren() > 0 || LoadFailureNotice::isShown();
}

bool RookieGuideModule::pauseWindowShown() const {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    rt::Ref<PauseWindow> pause = registry.builtSingleton<PauseWindow>();
    return pause && pause->isShow();
}

// A step holds the touches only while the player can press its focus: one beyond the screen's edge
// (a tray slid aside, a window too small) or under something that stands above it (a window opened
// over the hub) would leave the player no touch at all.
bool RookieGuideModule::focusCanBePressed(const orvane::KUIGuideTip& tip) const {
    rt::Ref<rt::Stage> stage = stage_.lock();
    const rt::Ref<rt::DisplayObject>& focus = tip.focus();
    if (!stage || !focus)
        return true;
    rt::Rectangle bounds = focus->getBounds(stage.get());
    rt::Point middle =
        stage->stageToWindow().transformPoint({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    if (middle.x < 0 || middle.y < 0 || middle.x >= stage->windowWidth() || middle.y >= stage->windowHeight())
        return false;
    rt::Ref<rt::InteractiveObject> reached = stage->pressTargetAt(middle.x, middle.y);
    auto* object = dynamic_cast<rt::DisplayObject*>(reached.get());
    return !object || !standsAbove(*object, tip);
}

bool RookieGuideModule::isAllowed(const orvane::KUIGuideTip& tip, const rt::PointerEvent& event) const {
    if (tip.relativeTarget() == DIRECTION_HANDLE && inDirectionHandleQuarter(event))
        return true;
    const rt::Ref<rt::DisplayObject>& focus = tip.focus();
    if (!focus)
        return true;
    rt::Rectangle bounds = focus->getBounds(stage_.get());
    return bounds.contains(rt::toInt(event.stageX()), rt::toInt(event.stageY()));
}

bool RookieGuideModule::inDirectionHandleQuarter(const rt::PointerEvent& event) const {
    return event.stageX() < Platform::WIDTH_HALF() && event.stageY() > Platform::HEIGHT_HALF();
}

// With a relative target, only a click on that control (or inside it) completes the step; a
// target that the skin lacks cannot be clicked, so any click in the focus does.
void RookieGuideModule::submitOnClick(const rt::Ref<orvane::KUIGuideTip>& tip, const rt::Event& event) {
    std::string step = tip->data();
    if (tip->relativeTarget().empty()) {
        rookieGuideModel->submit(step);
        return;
    }
    rt::DisplayObjectContainer* parent = tip->parent();
    rt::DisplayObject* control = parent ? parent->getChildByName(tip->relativeTarget()) : nullptr;
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(control);
    if (!control || control == target || (holder && holder->contains(target)))
        rookieGuideModel->submit(step);
}

void RookieGuideModule::dispose() {
    removeListeners();
    QModule::dispose();
}

} // namespace game
