#include "orvane/framework/assistant/manager/DragDrop.h"

#include <algorithm>

#include "orvane/framework/assistant/events/DragDropEvent.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/ui/MouseUI.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {
namespace {

rt::Ref<DragDrop>& sharedDragDrop() {
    // Never destroyed: a manager still registered at exit must not outlive the runtime's statics.
    static auto* slot = new rt::Ref<DragDrop>();
    return *slot;
}

std::string nameOf(const rt::EventDispatcher* object) {
    return object ? object->describe() : std::string("null");
}

template <class Table, class Key>
auto findBy(Table& table, Key key) {
    return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return key(entry); });
}

} // namespace

DragDrop& DragDrop::Instance() {
    rt::Ref<DragDrop>& slot = sharedDragDrop();
    if (!slot)
        slot = rt::Ref<DragDrop>(new DragDrop());
    return *slot;
}

IDrag* DragDrop::dragTarget() const {
    return m_drag.get();
}

rt::Ref<rt::Bitmap> DragDrop::defaultBody() {
    if (!m_bmpIcon)
        m_bmpIcon = rt::make<rt::Bitmap>(
            rt::make<rt::BitmapData>(DEFAULT_BODY_SIZE, DEFAULT_BODY_SIZE, true, DEFAULT_BODY_COLOR));
    return m_bmpIcon;
}

void DragDrop::addDragOf(Party<IDrag> source, rt::EventDispatcher* sender, std::string_view mode) {
    if (dragOfSender(sender)) {
        rt::log("DragDrop.addDrag():由第2个参数sender," + nameOf(sender) +
                "指定的对象已经存在，对象未被添加！");
        return;
    }
    if (findBy(m_dicDrag, [&](const auto& e) { return e.party.get() == source.get(); }) != m_dicDrag.end()) {
        rt::log("DragDrop.addDrag():由第1个参数target," + nameOf(source.dispatcher.get()) +
                "指定的对象已经存在，对象未被添加！");
        return;
    }
    std::string type = mode == CLICK_DRAG ? rt::MouseEvent::CLICK : rt::MouseEvent::MOUSE_DOWN;
    m_dicDrag.push_back({rt::Weak<rt::EventDispatcher>(sender), source, std::string(mode)});
    sender->addEventListener(type, rt::listener(this, &DragDrop::onSenderPress));
}

void DragDrop::removeDrag(const IDrag* source) {
    auto found = findBy(m_dicDrag, [&](const auto& e) { return e.party.contract == source; });
    if (found == m_dicDrag.end())
        return;
    if (rt::EventDispatcher* sender = found->sender.get()) {
        sender->removeEventListener(rt::MouseEvent::CLICK, rt::listener(this, &DragDrop::onSenderPress));
        sender->removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &DragDrop::onSenderPress));
    }
    m_dicDrag.erase(found);
}

void DragDrop::addDropOf(Party<IDrop> target, rt::EventDispatcher* sender) {
    if (dropOfSender(sender)) {
        rt::log("DragDrop.addDrop():由第2个参数sender," + nameOf(sender) +
                "指定的对象已经存在，对象未被添加！");
        return;
    }
    if (findBy(m_dicDrop, [&](const auto& e) { return e.party.get() == target.get(); }) != m_dicDrop.end()) {
        rt::log("DragDrop.addDrop():由第1个参数target," + nameOf(target.dispatcher.get()) +
                "指定的对象已经存在，对象未被添加！");
        return;
    }
    m_dicDrop.push_back({rt::Weak<rt::EventDispatcher>(sender), target, {}});
    sender->addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &DragDrop::onDropSenderRelease));
}

void DragDrop::removeDrop(const IDrop* target) {
    auto found = findBy(m_dicDrop, [&](const auto& e) { return e.party.contract == target; });
    if (found == m_dicDrop.end())
        return;
    if (rt::EventDispatcher* sender = found->sender.get())
        sender->removeEventListener(rt::MouseEvent::MOUSE_UP,
                                    rt::listener(this, &DragDrop::onDropSenderRelease));
    m_dicDrop.erase(found);
}

const DragDrop::Registration<IDrag>* DragDrop::dragOfSender(const rt::EventDispatcher* sender) const {
    auto found = findBy(m_dicDrag, [&](const auto& e) { return e.sender.get() == sender; });
    return found == m_dicDrag.end() ? nullptr : &*found;
}

const DragDrop::Registration<IDrop>* DragDrop::dropOfSender(const rt::EventDispatcher* sender) const {
    auto found = findBy(m_dicDrop, [&](const auto& e) { return e.sender.get() == sender; });
    return found == m_dicDrop.end() ? nullptr : &*found;
}

void DragDrop::onSenderPress(rt::Event& event) {
    rt::EventDispatcher* sender = event.currentTarget();
    const Registration<IDrag>* registration = dragOfSender(sender);
    IDrag* source = registration ? registration->party.get() : nullptr;
    if (!source || !source->dragEnabled())
        return;
    if (source->dragStartUntilFirstMove()) {
        m_senderWaiting = sender;
        sender->addEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &DragDrop::onWaitingMove));
        sender->addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &DragDrop::onWaitingRelease));
        return;
    }
    endWaiting();
    startDrag(registration->party);
}

void DragDrop::onWaitingMove(rt::Event& event) {
    rt::EventDispatcher* sender = event.currentTarget();
    sender->removeEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &DragDrop::onWaitingMove));
    if (m_senderWaiting.get() != sender)
        return;
    const Registration<IDrag>* registration = dragOfSender(sender);
    if (registration && registration->party.get() && registration->party.get()->dragEnabled()) {
        // A copy: starting may run listeners that change the registrations.
        Party<IDrag> source = registration->party;
        startDrag(source);
    }
    endWaiting();
}

void DragDrop::onWaitingRelease(rt::Event& event) {
    rt::EventDispatcher* sender = event.currentTarget();
    sender->removeEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &DragDrop::onWaitingMove));
    sender->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &DragDrop::onWaitingRelease));
    if (m_senderWaiting.get() == sender)
        m_senderWaiting = nullptr;
}

void DragDrop::endWaiting() {
    if (rt::EventDispatcher* sender = m_senderWaiting.get()) {
        sender->removeEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &DragDrop::onWaitingMove));
        sender->removeEventListener(rt::MouseEvent::MOUSE_UP,
                                    rt::listener(this, &DragDrop::onWaitingRelease));
    }
    m_senderWaiting = nullptr;
}

void DragDrop::onDropSenderRelease(rt::Event& event) {
    const Registration<IDrop>* registration = dropOfSender(event.currentTarget());
    IDrag* source = m_drag.get();
    if (!registration || !source)
        return;
    Party<IDrop> target = registration->party;
    IDrop* drop = target.get();
    if (!drop || !drop->dropEnabled() || !drop->dropHandle(*source) || !m_drag.get())
        return;
    listenToStage(false);
    target.dispatcher->dispatchEvent(
        rt::make<DragDropEvent>(DragDropEvent::DROP, source, drop, source->dragData(), true, true));
    stopWith(target.get());
}

void DragDrop::onStageRelease(rt::Event&) {
    Party<IDrag> source = m_drag;
    if (!source.get()) {
        listenToStage(false);
        return;
    }
    send(source, DragDropEvent::RELEASE_WITHOUT_DROP, nullptr);
    IDrag* dragged = source.get();
    if (!dragged || dragged->autoStop())
        stopWith(nullptr);
    else
        stopWith(dynamic_cast<IDrop*>(dragged));
}

void DragDrop::onDragging() {
    if (m_drag.get())
        send(m_drag, DragDropEvent::DRAGGING, nullptr);
}

void DragDrop::startDrag(const Party<IDrag>& source) {
    if (m_drag.get())
        stopWith(nullptr);
    IDrag* contract = source.get();
    if (!contract)
        return;
    m_drag = source;
    rt::Ref<rt::DisplayObject> body = contract->dragBody();
    m_dragBody = body ? body : rt::Ref<rt::DisplayObject>(defaultBody());
    MouseDrag::Instance().startDrag(m_dragBody, contract->dragLock(), std::nullopt, true,
                                    handler(this, &DragDrop::onDragging));
    MouseUI::add(m_dragBody, 0);
    send(source, DragDropEvent::START, nullptr);
    listenToStage(true);
}

void DragDrop::stopWith(IDrop* target) {
    Party<IDrag> source = m_drag;
    rt::Ref<rt::DisplayObject> body = std::move(m_dragBody);
    m_dragBody = nullptr;
    if (!source.get()) {
        m_drag = {};
        return;
    }
    listenToStage(false);
    // Cleared before the stop is told, so that a listener may start the next drag at once.
    m_drag = {};
    if (body) {
        MouseUI::remove(*body);
        MouseDrag::Instance().stopDrag(body.get());
    }
    send(source, DragDropEvent::STOP, target);
}

void DragDrop::stopDrag() {
    stopWith(nullptr);
}

void DragDrop::send(const Party<IDrag>& from, const char* type, IDrop* to) {
    IDrag* source = from.get();
    if (!source)
        return;
    from.dispatcher->dispatchEvent(rt::make<DragDropEvent>(type, source, to, source->dragData(), true, true));
}

void DragDrop::listenToStage(bool listen) {
    if (!rt::Host::hasCurrent())
        return;
    rt::Stage& stage = rt::Host::current().stage();
    if (listen)
        stage.addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &DragDrop::onStageRelease));
    else
        stage.removeEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &DragDrop::onStageRelease));
}

void DragDrop::dispose() {
    rt::Ref<DragDrop> keep(this);
    stopWith(nullptr);
    if (m_bmpIcon) {
        if (rt::BitmapData* pixels = m_bmpIcon->bitmapData())
            pixels->dispose();
        m_bmpIcon = nullptr;
    }
    m_dicDrag.clear();
    m_dicDrop.clear();
    m_senderWaiting = nullptr;
    if (sharedDragDrop().get() == this)
        sharedDragDrop() = nullptr;
    rt::Object::dispose();
}

} // namespace orvane
