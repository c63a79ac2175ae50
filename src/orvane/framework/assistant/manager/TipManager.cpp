/*
 * Opens a tip when the pointer rolls over a registered object and closes it again, and passes the
 * other calls on the tips layer to a DisplayLayer. The registry holds a record for each watched
 * object, and its listeners drive the work: a roll-over goes through onOver to open, while a
 * roll-out, a removal or the tip's time-out ends in closeTip. The static methods at the end look
 * up the registry and hand the call on. Registering works before INIT, but a tip opened without a
 * layer is neither placed nor attached, and add throws.
 */
#include "orvane/framework/assistant/manager/TipManager.h"

#include <algorithm>
#include <vector>

#include "orvane/framework/assistant/ui/DisplayLayer.h"
#include "runtime/core/Log.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {
namespace {

// The registrations and their open tips, and the listener of every roll-over. It is replaced
// whole by clearAll(), so nothing of an earlier game outlives a reset.
class TipRegistry final : public rt::Object {
public:
    struct Record {
        rt::Weak<rt::EventDispatcher> watched;
        rt::Weak<rt::Object> sourceObject;
        // Points into the same object as sourceObject, so it may be followed only while that weak
        // reference is set; liveSource makes that check.
        ITipTarget* source = nullptr;
        TipInstance tip;

        ITipTarget* liveSource() const { return sourceObject ? source : nullptr; }
    };

    // Does not look for an existing record of the object. registerSource removes that first, since
    // find returns only the first match.
    void add(rt::EventDispatcher& watched, ITipTarget* source, rt::Object* sourceObject) {
        forgetFreed();
        records_.push_back(
            {rt::Weak<rt::EventDispatcher>(&watched), rt::Weak<rt::Object>(sourceObject), source, {}});
        watched.addEventListener(rt::MouseEvent::ROLL_OVER, overListener());
    }

    // The tip is closed while its record still exists, because close reaches the tip through it.
    // The search comes afterwards, as disposing the tip may change the vector and invalidate an
    // earlier iterator.
    void remove(rt::EventDispatcher& watched) {
        watched.removeEventListener(rt::MouseEvent::ROLL_OVER, overListener());
        close(watched);
        auto found = find(&watched);
        if (found != records_.end())
            records_.erase(found);
    }

    // The pointer leads into the vector, so adding or erasing records makes it stale; look it up
    // again after running outside code.
    Record* record(const rt::EventDispatcher* watched) {
        auto found = find(watched);
        return found == records_.end() ? nullptr : &*found;
    }

    // A missing record, a freed source, no open tip and missing data all take the close branch.
    void reload(rt::EventDispatcher& watched) {
        Record* entry = record(&watched);
        ITipTarget* source = entry ? entry->liveSource() : nullptr;
        rt::Value data = source ? source->tipData() : rt::Value();
        if (entry && entry->tip.tip && !data.isNothing())
            entry->tip.tip->setContent(data);
        else
            close(watched);
    }

    // Works on a moved-out list, so code that runs while a tip closes finds the registry empty and
    // cannot disturb the loop. A record whose watched object is gone still has its tip closed.
    void clear() {
        std::vector<Record> records = std::move(records_);
        records_.clear();
        for (Record& entry : records) {
            if (rt::Ref<rt::EventDispatcher> watched = entry.watched.lock()) {
                watched->removeEventListener(rt::MouseEvent::ROLL_OVER, overListener());
                stopWatching(*watched);
            }
            closeTip(entry);
        }
    }

    // Refreshed by registry(); empty as long as the tips layer has no container.
    rt::Weak<rt::DisplayObjectContainer> layer;

private:
    std::vector<Record>::iterator find(const rt::EventDispatcher* watched) {
        return std::find_if(records_.begin(), records_.end(),
                            [&](const Record& entry) { return entry.watched.get() == watched; });
    }

    void forgetFreed() {
        std::erase_if(records_, [](const Record& entry) { return !entry.watched; });
    }

    // Exceptions from the source or from building the tip are logged here and do not reach the
    // event's sender.
    void onOver(rt::Event& event) {
        rt::EventDispatcher* watched = event.currentTarget();
        try {
            open(*watched);
        } catch (const std::exception& error) {
            rt::log("TipManager._onTargetOver显示tip信息有误", error.what());
        }
    }

    void open(rt::EventDispatcher& watched) {
        Record* entry = record(&watched);
        ITipTarget* source = entry ? entry->liveSource() : nullptr;
        // A further roll-over while the tip is open keeps that tip and does not build a second
        // one.
        if (!source || entry->tip.object)
            return;
        rt::Value data = source->tipData();
        TipClass kind = source->tipClass();
        if (!data.toBool() || !kind)
            return;
        TipInstance tip = kind();
        if (!tip.object || !tip.tip)
            return;
        tip.tip->setContent(data);
        // The pointer is read in the layer's own coordinates, which are the ones moveTo expects.
        rt::DisplayObjectContainer* tips = layer.get();
        if (tips)
            tip.tip->moveTo(tips->mouseX(), tips->mouseY());
        // The tip's set-up may have run code that changed the registrations.
        entry = record(&watched);
        // The object was unregistered meanwhile. The new tip is not on the layer yet and has no
        // listener from here, so dropping the local reference is enough.
        if (!entry)
            return;
        // From here on close and onAutoHided can find the tip, so it is stored before it is
        // attached and listened to.
        entry->tip = tip;
        if (rt::Ref<rt::DisplayObject> skin = tip.tip->skin(); skin && tips)
            tips->addChild(skin);
        tip.object->addEventListener(ITip::AUTO_HIDED, rt::listener(this, &TipRegistry::onAutoHided));
        // Starts the delay only after the time-out listener is in place.
        tip.tip->setDelayShow(source->delayTime());
        // These two listeners are needed only while a tip is open; stopWatching takes both off
        // again.
        watched.addEventListener(rt::MouseEvent::ROLL_OUT, rt::listener(this, &TipRegistry::onOut));
        watched.addEventListener(rt::Event::REMOVED, rt::listener(this, &TipRegistry::onRemoved));
    }

    void onOut(rt::Event& event) { close(*event.currentTarget()); }

    void onRemoved(rt::Event& event) {
        // A child leaving the watched object leaves its tip open.
        if (event.target() == event.currentTarget())
            close(*event.currentTarget());
    }

    // With a live watched object the normal close runs, which also drops its listeners. If that
    // object is gone, only the tip is closed. A tip that no record holds is taken off the layer
    // and disposed directly.
    void onAutoHided(rt::Event& event) {
        rt::EventDispatcher* tip = event.currentTarget();
        auto found = std::find_if(records_.begin(), records_.end(),
                                  [&](const Record& entry) { return entry.tip.object.get() == tip; });
        if (found != records_.end()) {
            if (rt::Ref<rt::EventDispatcher> watched = found->watched.lock()) {
                close(*watched);
                return;
            }
            closeTip(*found);
            return;
        }
        tip->removeEventListener(ITip::AUTO_HIDED, rt::listener(this, &TipRegistry::onAutoHided));
        if (ITip* contract = dynamic_cast<ITip*>(tip))
            takeOff(contract->skin());
        tip->dispose();
    }

    // Also accepts an object without a record or without an open tip; then only the two listeners
    // are removed.
    void close(rt::EventDispatcher& watched) {
        stopWatching(watched);
        if (Record* entry = record(&watched))
            closeTip(*entry);
    }

    void stopWatching(rt::EventDispatcher& watched) {
        watched.removeEventListener(rt::MouseEvent::ROLL_OUT, rt::listener(this, &TipRegistry::onOut));
        watched.removeEventListener(rt::Event::REMOVED, rt::listener(this, &TipRegistry::onRemoved));
    }

    // Empties the record before the tip is disposed, so a nested call for the same record finds no
    // tip and returns. The local copy keeps the tip alive until the end.
    void closeTip(Record& entry) {
        rt::Ref<rt::EventDispatcher> watched = entry.watched.lock();
        TipInstance tip = std::move(entry.tip);
        entry.tip = {};
        if (!tip.object)
            return;
        takeOff(tip.tip->skin());
        // A failing dispose is logged and not passed on, so clear() goes on to the remaining
        // records.
        try {
            tip.object->removeEventListener(ITip::AUTO_HIDED, rt::listener(this, &TipRegistry::onAutoHided));
            tip.object->dispose();
        } catch (const std::exception& error) {
            rt::log("TipManager._deleteTipEntity删除某个", watched.get(), "对象上的tip实例:", error.what());
        }
    }

    // Does nothing for a missing skin or one without a parent, such as a tip opened while there
    // was no layer.
    static void takeOff(const rt::Ref<rt::DisplayObject>& skin) {
        try {
            if (skin && skin->parent())
                skin->parent()->removeChild(*skin);
        } catch (const std::exception& error) {
            rt::log("TipManager._remove删除一个提示框出错:", error.what());
        }
    }

    rt::Listener overListener() { return rt::listener(this, &TipRegistry::onOver); }

    std::vector<Record> records_;
};

// The layer is kept apart from the registry, so clearAll can replace the registry without a new
// INIT.
struct TipsState {
    DisplayLayer layer{"TipManager"};
    rt::Ref<TipRegistry> registry;
};

TipsState& tipsState() {
    // Never destroyed: registrations still held at exit must not outlive the runtime's statics.
    static auto* tips = new TipsState();
    return *tips;
}

// Builds the registry when there is none and hands it the current layer on each call. A registry
// made before INIT therefore gets its layer from the call in INIT.
TipRegistry& registry() {
    TipsState& tips = tipsState();
    if (!tips.registry)
        tips.registry = rt::make<TipRegistry>();
    if (tips.layer.hasContainer())
        tips.registry->layer = &tips.layer.container();
    return *tips.registry;
}

} // namespace

void TipManager::INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
    tipsState().layer.init(container);
    // Tips open at the pointer. One that took the mouse would roll the watched object out and so
    // close itself.
    container->setMouseEnabled(false);
    container->setMouseChildren(false);
    registry();
}

void TipManager::add(const rt::Ref<rt::DisplayObject>& child, int index) {
    tipsState().layer.addOnTopOutOfRange(child, index);
}

void TipManager::remove(rt::DisplayObject& child) {
    tipsState().layer.remove(child);
}

// Reads the state without building a registry, so asking before the first registration just
// answers false.
bool TipManager::hasRegister(const rt::EventDispatcher& watched) {
    TipsState& tips = tipsState();
    return tips.registry && tips.registry->record(&watched);
}

void TipManager::unregister(rt::EventDispatcher& watched) {
    if (tipsState().registry)
        tipsState().registry->remove(watched);
}

void TipManager::registerSource(rt::EventDispatcher& watched, ITipTarget* source, rt::Object* sourceObject) {
    TipRegistry& tips = registry();
    if (tips.record(&watched))
        tips.remove(watched);
    tips.add(watched, source, sourceObject);
}

void TipManager::reloadTipContent(rt::EventDispatcher& watched) {
    if (tipsState().registry)
        tipsState().registry->reload(watched);
}

// The shared reference is emptied before the old registry closes its tips, so a registration made
// meanwhile goes into a new registry and survives. The layer is emptied last, which also takes off
// what add() put there.
void TipManager::clearAll() {
    TipsState& tips = tipsState();
    if (rt::Ref<TipRegistry> old = std::move(tips.registry)) {
        tips.registry = nullptr;
        old->clear();
        old->dispose();
    }
    if (tips.layer.hasContainer())
        tips.layer.clear();
}

// The pointer is borrowed: closing the tip disposes the object behind it, so do not keep it.
ITip* TipManager::openTip(const rt::EventDispatcher& watched) {
    TipsState& tips = tipsState();
    auto* entry = tips.registry ? tips.registry->record(&watched) : nullptr;
    return entry && entry->tip.object ? entry->tip.tip : nullptr;
}

rt::DisplayObjectContainer* TipManager::container() {
    return tipsState().layer.hasContainer() ? &tipsState().layer.container() : nullptr;
}

} // namespace orvane
