#include "orvane/framework/assistant/ui/MsgBoxUI.h"

#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace orvane {
namespace {

void showPart(const rt::Ref<rt::InteractiveObject>& button, bool visible) {
    if (button)
        button->setVisible(visible);
}

bool pressed(const rt::Ref<rt::InteractiveObject>& button, const rt::EventDispatcher* target) {
    if (!button || !target)
        return false;
    if (button.get() == target)
        return true;
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return container && container->contains(dynamic_cast<const rt::DisplayObject*>(target));
}

void setTitleProperty(rt::DisplayObjectContainer& background, const std::string& title) {
    if (const rt::Member* member = background.classInfo().member(MsgBoxUI::TITLE_PROPERTY))
        member->set(background, rt::Value(title));
}

} // namespace

void MsgBoxUI::declare(rt::Describer<MsgBoxUI>& d) {
    d.variable("txtTitle", &MsgBoxUI::txtTitle);
    d.variable("windowBg", &MsgBoxUI::windowBg);
    d.variable("txtContent", &MsgBoxUI::txtContent);
    d.variable("bnOK", &MsgBoxUI::bnOK);
    d.variable("bnYes", &MsgBoxUI::bnYes);
    d.variable("bnNo", &MsgBoxUI::bnNo);
}

MsgBoxUI::MsgBoxUI(std::string skinClassName, int buttons, bool modal)
    : SpriteWindow(modal), skinClassName_(std::move(skinClassName)), buttons_(buttons) {}

void MsgBoxUI::created() {
    SpriteWindow::created();
    setClearOnHide(false);
    // Built here rather than in the constructor, so that a subclass's way of building the body
    // is the one used.
    registerUI(skinClassName_);
}

void MsgBoxUI::registerUI(const std::string& className) {
    SpriteWindow::registerUI(className);
    if (!isViewInited())
        startInitView(false);
}

void MsgBoxUI::startInitView(bool) {
    SpriteWindow::startInitView(false);
}

void MsgBoxUI::initView() {
    SpriteWindow::initView();
    if (txtTitle) {
        txtTitle->setMouseEnabled(false);
        Util::setTextBold(*txtTitle, true);
    }
    showButtons();
}

void MsgBoxUI::showButtons() {
    if (buttons_ == MsgBox::OK) {
        showPart(bnOK, true);
        showPart(bnYes, false);
        showPart(bnNo, false);
    } else if (buttons_ == (MsgBox::YES | MsgBox::NO)) {
        showPart(bnOK, false);
        showPart(bnYes, true);
        showPart(bnNo, true);
    }
}

void MsgBoxUI::addToDisplay() {
    MsgBox::add(rt::Ref<rt::DisplayObject>(this), center_);
    followStageSize();
}

void MsgBoxUI::setText(const std::string& content, const std::string& title) {
    if (txtContent)
        txtContent->setHtmlText(content);
    if (txtTitle) {
        txtTitle->setHtmlText(title);
        if (windowBg)
            setTitleProperty(*windowBg, "");
    } else if (windowBg) {
        setTitleProperty(*windowBg, title.empty() ? DEFAULT_TITLE : title);
    }
}

void MsgBoxUI::setCallBack(const MsgBoxCallback& callback, Arguments params) {
    callback_ = callback;
    params_ = std::move(params);
}

void MsgBoxUI::show(bool center, const rt::Value&) {
    center_ = center;
    shown_ = true;
    graphics().clear();
    if (!isViewInited())
        startInitView(false);
    else
        addToDisplay();
}

void MsgBoxUI::onClick(rt::MouseEvent& event) {
    SpriteWindow::onClick(event);
    if (!isViewInited())
        return;
    const rt::EventDispatcher* target = event.target();
    if (pressed(bnNo, target))
        close(MsgBox::NO);
    else if (pressed(bnYes, target))
        close(MsgBox::YES);
    else if (pressed(bnOK, target))
        close(MsgBox::OK);
}

void MsgBoxUI::close(int button) {
    rt::Ref<MsgBoxUI> keep(this);
    auto event = rt::make<MsgBoxEvent>(MsgBoxEvent::CLOSE, button, params_, true);
    // The callback runs while the box still stands, so a box that it opens keeps the fill.
    MsgBoxCallback callback = callback_;
    callback(*event);
    MsgBox::remove(*this);
    dispatchEvent(event);
    dispose();
}

void MsgBoxUI::drawModalBg(std::uint32_t, double) {}

} // namespace orvane
