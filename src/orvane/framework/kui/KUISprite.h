#pragma once
// The composite layout element: it builds one element for every child descriptor of a sprite
// library item, in stacking order, and keeps each under its name, so that the skin binder and
// code reach it by name. Also the base of the button, scroll bar and guide tip, to which it gives
// a queue of calls deferred to the next frame.

#include <string>
#include <string_view>
#include <unordered_map>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/display/Sprite.h"

namespace orvane {

class KUISprite : public rt::Sprite, public IKUIDisplayObject, public INamedChildren {
public:
    /// The display values that getBaseValue() and setBaseValue() reach.
    enum class BaseValue { Width, Height, ScaleX, ScaleY };

    explicit KUISprite(rt::Ref<KUIChildVO> descriptor);
    ~KUISprite() override;

    const rt::Ref<KUIChildVO>& descriptor() const { return descriptor_; }
    /// The element built under that name, until it is removed from this composite.
    rt::Ref<rt::DisplayObject> namedChild(std::string_view name) const override;

    /// The element's own value as the display list knows it, past the overrides of its kind.
    double getBaseValue(BaseValue which) const;
    void setBaseValue(BaseValue which, double value);

    void dispose() override;

protected:
    void created() override;
    virtual void _onAddedToStage(rt::Event& event);
    virtual void _onRemovedFromStage(rt::Event& event);
    /// Builds the children of the library item that the descriptor names.
    virtual void _buildChildren();
    /// Adds a built element on top; a kind may recognise its named parts here.
    virtual void _addBuiltChild(const rt::Ref<rt::DisplayObject>& child);
    /// Applies the descriptor's x, y, rotation and scale.
    virtual void _applyPlacement();

    /// Queues the call for the next frame; answers false, keeping the first arguments, when the
    /// function waits already or the element is disposed. The queue ends with the element, also
    /// when a queued call disposes it.
    bool _callLater(const Handler& fn, Arguments arguments = {});
    void _removeCallLater(const Handler& fn);

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void onChildRemoved(rt::Event& event);
    void runCallLater();
    Handler runner();

    rt::Ref<KUIChildVO> descriptor_;
    std::unordered_map<std::string, rt::Ref<rt::DisplayObject>> named_;
    HashMap<Handler, Arguments> callLater_;
};

} // namespace orvane
