#pragma once
// The base of views: a display container that takes part in the registry. It can be held there as
// a singleton, receive injected singletons and bound values, and send commands. Unlike models, a
// view is not injected when the registry builds it; it injects itself when its display is ready
// (initView) and lets go of its injections and bindings when that display is torn down.

#include <string_view>

#include "orvane/mvc/Interfaces.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Sprite.h"

namespace orvane {

class SpriteView : public rt::Sprite, public virtual IView {
    RT_CLASS(SpriteView, rt::Sprite, "orvane.mvc")

public:
    bool bindOnInit() const override { return bindOnInit_; }
    void setBindOnInit(bool pull) override { bindOnInit_ = pull; }

    const rt::ClassInfo& definition() const final;
    const rt::ClassInfo& description() const final;

    /// Releases the view, empties it, clears its class's bindings and, when it is the registered
    /// instance of its class, unregisters it.
    void dispose() override;

protected:
    /// Injects the view and registers its bindings; pulls the bound values when bindOnInit().
    virtual void initView();
    /// Every bound member receives its source's current value now.
    void initBindings();
    /// Listens for the view's first arrival on the stage and its first departure.
    virtual void addListen();
    virtual void removeListen();
    /// Each runs once after addListen(): it removes its own registration first.
    virtual void onAddedToStage(rt::Event& event);
    virtual void onRemovedFromStage(rt::Event& event);
    /// Empties the injected members and removes the tagged bindings; the view may be initialised
    /// again afterwards.
    virtual void releaseView();

private:
    bool bindOnInit_ = false;
};

} // namespace orvane
