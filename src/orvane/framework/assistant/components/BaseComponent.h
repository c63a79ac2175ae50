#pragma once
// The base of every skinned component: a controller that wraps one skin (a layout sprite or a
// library symbol), binds the skin's named children to its own public fields, re-sends the skin's
// pointer events as its own, forwards its display properties to the skin and lays itself out on
// the frame after a move or resize. Whoever creates a component puts its skin, not the component,
// into the display tree.
//
// Subclasses extend _initSkin() (the base first), _releaseSkin() (their own child components
// first, the base last), _onMouseEvent() and _layout().

#include <memory>
#include <string>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/framework/assistant/ui/ITipTarget.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "orvane/mvc/MVCObject.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {
class MouseEvent;
} // namespace rt

namespace orvane {

class BaseComponent : public MVCObject, public ISkinnable, public ITipTarget {
    RT_CLASS(BaseComponent, MVCObject, "orvane.framework.assistant.components")

public:
    static constexpr const char* SKIN_SET_TWICE = "外观已经被设置，不能重复设置！";
    static constexpr const char* SKIN_DISPOSE_FAILED = "释放skin资源出错:";

    BaseComponent();

    // The tip source.
    rt::Value tipData() const override { return tipData_; }
    void setTipData(rt::Value data) { tipData_ = std::move(data); }
    int delayTime() const override { return delayTime_; }
    void setDelayTime(int milliseconds) override { delayTime_ = milliseconds; }
    TipClass tipClass() const override { return tipClass_; }
    void setTipClass(TipClass kind) { tipClass_ = std::move(kind); }

    /// The skin's parent and stage; none without a skin.
    rt::DisplayObjectContainer* parent() const;
    rt::Stage* stage() const;

    // The skin's display properties. Without a skin a setter does nothing and a getter answers
    // the default: 0 for places and sizes, true for the switches, false for double clicks.
    double x() const;
    virtual void setX(double x);
    double y() const;
    virtual void setY(double y);
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);
    bool visible() const;
    void setVisible(bool visible);
    bool mouseEnabled() const;
    void setMouseEnabled(bool enabled);
    bool mouseChildren() const;
    void setMouseChildren(bool enabled);
    bool buttonMode() const;
    void setButtonMode(bool on);
    bool doubleClickEnabled() const;
    void setDoubleClickEnabled(bool enabled);

    rt::DisplayObjectContainer* skin() const override { return skin_.get(); }
    /// Takes the skin once; a second skin while one is held is an Error.
    void setSkin(const rt::Ref<rt::DisplayObjectContainer>& skin) override;

    bool enabled() const { return enabled_; }
    /// False greys the skin and turns its pointer off; a skin given later is greyed too.
    virtual void setEnabled(bool enabled);
    /// Whether the component disposes itself on the frame after its skin leaves the stage.
    bool autoDispose() const { return autoDispose_; }
    void setAutoDispose(bool on) { autoDispose_ = on; }

    /// Sends a new CompEvent from the component; answers what the dispatch answers.
    bool sendComponentEvent(const std::string& type, rt::Value data = nullptr, bool bubbles = false,
                            bool cancelable = false);

    virtual void moveTo(double x, double y);
    virtual void setSize(double width, double height);
    /// The skin's bounds (with strokes) or rectangle (without) in the target's space; empty
    /// without a skin.
    rt::Rectangle getBounds(const rt::DisplayObject* targetSpace) const;
    rt::Rectangle getRect(const rt::DisplayObject* targetSpace) const;

    /// Watches the component for roll-overs with itself as the tip source.
    void registerTip();
    void unregisterTip();

    void dispose() override;

protected:
    /// Binds the skin's children to the public fields, then listens on the skin.
    virtual void _initSkin();
    virtual void _addListen();
    virtual void _removeListen();
    void _transferDefinitions();
    /// Re-sends a pointer event of the skin (or of its children) from the component.
    virtual void _onMouseEvent(rt::MouseEvent& event);
    /// Whether the public field of that name takes part in the binding.
    virtual bool _filterDefinition(const std::string& name) const;
    /// Whether the field of that name is emptied on release.
    virtual bool _filterReleaseReferences(const std::string& name) const;

    /// Queues the function for the next frame; answers false, keeping the first arguments, when
    /// it waits already. Nothing is queued once the component is disposed.
    template <class... A>
    bool _callLater(const Handler& function, A&&... arguments) {
        return _callLaterWith(function, argumentsOf(std::forward<A>(arguments)...));
    }
    bool _callLaterWith(const Handler& function, Arguments arguments);
    void _removeCallLater(const Handler& function);
    /// The layout pass, one per frame however many moves and resizes asked for it.
    void _requestLayout();

    /// Runs on the frame after a move or resize.
    virtual void _layout() {}
    /// Whether the skin's bounds lie wholly inside the stage; false off the stage.
    bool _isInsideOfStage() const;
    /// Moves the skin back inside the stage, left and top edges first.
    void _insideToStage();

    /// Empties the bound fields and tears the skin down.
    virtual void _releaseSkin();

private:
    void onSkinMouse(rt::MouseEvent& event);
    void _onUIRemoved(rt::Event& event);
    void _onUIRemoveFromStage(rt::Event& event);
    void _doCallLater();
    void runLayout();
    void disposeLater();
    void leaveManagers();
    Handler runner();
    void leaveFrameLoop();

    std::unique_ptr<HashMap<Handler, Arguments>> delayed_;
    rt::Value tipData_;
    TipClass tipClass_;
    bool enabled_ = true;
    bool autoDispose_ = false;
    bool runnerWaits_ = false;
    int delayTime_ = 0;
    rt::Ref<rt::DisplayObjectContainer> skin_;
};

} // namespace orvane
