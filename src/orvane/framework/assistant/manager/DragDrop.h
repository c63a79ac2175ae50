#pragma once
// Drag and drop on top of MouseDrag. Drag sources (IDrag) and drop targets (IDrop) are registered
// with the object whose pointer events reach them (their sender, by default themselves). A press
// or click on a source's sender lifts its drag body onto the mouse-UI layer and MouseDrag carries
// it; the release drops it on a target's sender that takes it, or ends the drag without a drop.
// Each step is told by a DragDropEvent: from the source "onStartDrag", "onDragging" once a frame,
// "onReleaseWithoutDrop" and "onStopDrag"; from the target "onDrop". One drag at a time.
//
// Sources, targets and senders are held weakly; a component removes its registrations when it
// releases its skin.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/framework/assistant/ui/IDrag.h"
#include "orvane/framework/assistant/ui/IDrop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {

class DragDrop final : public rt::Object {
public:
    /// Modes of addDrag: a click, or a press (the default), on the sender starts the drag.
    static constexpr const char* CLICK_DRAG = "click";
    static constexpr const char* DOWN_DRAG = "down";
    static constexpr int DEFAULT_BODY_SIZE = 32;
    /// Pure red at alpha 0x77.
    static constexpr std::uint32_t DEFAULT_BODY_COLOR = 0x77FF0000;

    /// The single manager, built on first use and again after dispose().
    static DragDrop& Instance();

    /// The source being dragged, or none.
    IDrag* dragTarget() const;
    /// What a source without a body of its own carries, built on first use.
    rt::Ref<rt::Bitmap> defaultBody();

    /// A sender or source registered already is traced and not added again.
    template <class Source>
    requires std::derived_from<Source, IDrag> && std::derived_from<Source, rt::EventDispatcher>
    void addDrag(const rt::Ref<Source>& source, rt::EventDispatcher* sender = nullptr,
                 std::string_view mode = DOWN_DRAG) {
        addDragOf(Party<IDrag>(source.get(), source.get()), sender ? sender : source.get(), mode);
    }
    void removeDrag(const IDrag* source);
    template <class Target>
    requires std::derived_from<Target, IDrop> && std::derived_from<Target, rt::EventDispatcher>
    void addDrop(const rt::Ref<Target>& target, rt::EventDispatcher* sender = nullptr) {
        addDropOf(Party<IDrop>(target.get(), target.get()), sender ? sender : target.get());
    }
    void removeDrop(const IDrop* target);

    /// Stops the drag under way without a target.
    void stopDrag();
    /// Stops the drag, frees the default body and forgets every registration without visiting
    /// the senders (their owners remove them first), and retires this manager.
    void dispose() override;

private:
    /// A contract and the object that sends its events; the contract is good while the object lives.
    template <class Contract>
    struct Party {
        Party() = default;
        Party(Contract* contract, rt::EventDispatcher* object) : dispatcher(object), contract(contract) {}
        Contract* get() const { return dispatcher ? contract : nullptr; }
        rt::Weak<rt::EventDispatcher> dispatcher;
        Contract* contract = nullptr;
    };
    template <class Contract>
    struct Registration {
        rt::Weak<rt::EventDispatcher> sender;
        Party<Contract> party;
        std::string mode;
    };

    DragDrop() = default;
    void addDragOf(Party<IDrag> source, rt::EventDispatcher* sender, std::string_view mode);
    void addDropOf(Party<IDrop> target, rt::EventDispatcher* sender);
    const Registration<IDrag>* dragOfSender(const rt::EventDispatcher* sender) const;
    const Registration<IDrop>* dropOfSender(const rt::EventDispatcher* sender) const;

    void onSenderPress(rt::Event& event);
    void onWaitingMove(rt::Event& event);
    void onWaitingRelease(rt::Event& event);
    void onDropSenderRelease(rt::Event& event);
    void onStageRelease(rt::Event& event);
    void onDragging();

    void startDrag(const Party<IDrag>& source);
    void stopWith(IDrop* target);
    void endWaiting();
    void send(const Party<IDrag>& from, const char* type, IDrop* to);
    void listenToStage(bool listen);

    std::vector<Registration<IDrag>> m_dicDrag;
    std::vector<Registration<IDrop>> m_dicDrop;
    Party<IDrag> m_drag;
    rt::Ref<rt::DisplayObject> m_dragBody;
    rt::Weak<rt::EventDispatcher> m_senderWaiting;
    rt::Ref<rt::Bitmap> m_bmpIcon;
};

} // namespace orvane
