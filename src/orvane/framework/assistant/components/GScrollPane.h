#pragma once
// A scroll pane: the skin's placeholder "mcContainer" becomes a clipped viewport over a content
// container, scrolled by two integer positions, each kept between 0 and the content's overhang.
// Optional scroll bars from the skin follow the positions and move them.

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/GScrollBar.h"
#include "runtime/display/Sprite.h"

namespace orvane {

class GScrollPane : public BaseComponent {
    RT_CLASS(GScrollPane, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr const char* NO_CONTAINER = "滚动面板的皮肤缺少mcContainer";

    rt::Ref<rt::DisplayObjectContainer> mcContainer;
    rt::Ref<GScrollBar> mcHScrollBarUI;
    rt::Ref<GScrollBar> mcVScrollBarUI;

    static void declare(rt::Describer<GScrollPane>& d);

    int horizontalPosition() const { return m_nHorizontalPosition; }
    /// Clamped; the horizontal bar follows without being heard.
    void setHorizontalPosition(int position);
    int verticalPosition() const { return m_nVerticalPosition; }
    void setVerticalPosition(int position);
    /// The content's overhang over the viewport, truncated; 0 when it fits.
    int maxScrollH() const;
    int maxScrollV() const;
    int numChildren() const;

    /// The viewport's size; setting one sets that axis's position again, clamped to the new maximum.
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;
    /// The viewport rectangle, always from (0, 0) of the placeholder.
    rt::Rectangle scrollRect() const;
    void setScrollRect(const rt::Rectangle& rect);
    /// The viewport's size alone: no position update and no layout pass.
    void setSize(double width, double height) override;

    const rt::Ref<rt::Sprite>& content() const { return m_mcContent; }
    rt::Ref<rt::DisplayObject> addChild(const rt::Ref<rt::DisplayObject>& child);
    rt::Ref<rt::DisplayObject> addChildAt(const rt::Ref<rt::DisplayObject>& child, int index);
    rt::Ref<rt::DisplayObject> removeChild(const rt::Ref<rt::DisplayObject>& child);
    rt::Ref<rt::DisplayObject> removeChildAt(int index);

    /// The content back to (0, 0), both positions and both bars at 0.
    void resetPosition();
    /// Removes every child of the content, then resets the position.
    void clear();

protected:
    void _initSkin() override;
    void _addListen() override;
    void _removeListen() override;
    void _releaseSkin() override;
    /// Clamp, store and move the content; the bar is not set.
    virtual void _setHPosition(int position);
    virtual void _setVPosition(int position);
    /// Clamped into 0 to the maximum.
    static int clampInto(int position, int maximum);

    int m_nHorizontalPosition = 0;
    int m_nVerticalPosition = 0;
    rt::Ref<rt::Sprite> m_mcContent;

private:
    void onHBarChange(rt::Event& event);
    void onVBarChange(rt::Event& event);
    /// Sets the bar's percent from the position without hearing its change.
    void follow(GScrollBar& bar, int position, int maximum, void (GScrollPane::*heard)(rt::Event&));
};

} // namespace orvane
