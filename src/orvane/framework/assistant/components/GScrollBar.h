#pragma once
// A scroll bar over a skin of four parts: arrows that step towards 0 and the maximum and repeat
// while held, a track that jumps the slider to the pointer, and a slider that can be dragged. It
// reports an integer position from 0 to its travel length, and measures its parts again after
// every layout of its skin.

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Rectangle.h"

namespace orvane {

class GScrollBar : public BaseComponent {
    RT_CLASS(GScrollBar, BaseComponent, "orvane.framework.assistant.components")

public:
    static constexpr int HORIZONTAL = 2;
    static constexpr int VERTICAL = 4;
    /// The arrows' step after each measuring.
    static constexpr double DEFAULT_SCROLL_SIZE = 10;
    /// The arrows' repeat while held, in milliseconds.
    static constexpr int DEFAULT_TICK = 200;

    rt::Ref<rt::InteractiveObject> bnUp;
    rt::Ref<rt::InteractiveObject> bnDown;
    rt::Ref<rt::InteractiveObject> bnTrack;
    rt::Ref<rt::InteractiveObject> bnSlider;

    static void declare(rt::Describer<GScrollBar>& d);

    int direction() const { return m_nDir; }
    double scrollSize() const { return m_dScrollSize; }
    /// Below 0 becomes 0.
    void setScrollSize(double size);
    int position() const { return m_position; }
    /// Clamped into 0 to max; a change moves the slider and, while enabled, sends a change event.
    void setPosition(int position);
    int max() const { return m_max; }
    /// 100 × position / max rounded up; 0 when max is 0.
    int percent() const;
    /// Clamped into 0 to 100; the position is that share of max, truncated.
    void setPercent(int percent);
    int tick() const;
    void setTick(int milliseconds);

    /// Disabling ends a press in progress.
    void setEnabled(bool enabled) override;
    void dispose() override;

protected:
    void _initSkin() override;
    void _addListen() override;
    void _removeListen() override;
    void _releaseSkin() override;

private:
    void measure();
    void onLayout(rt::Event& event);
    void onSkinDown(rt::MouseEvent& event);
    void onStageUp(rt::MouseEvent& event);
    void onSkinLeft(rt::Event& event);
    /// Ends the arrows' repeat and the slider's drag.
    void endPress();
    void onRepeat(rt::Event& event);
    void onSliderDragged();
    void startRepeat(int step);
    void stopRepeat();
    void stopSliderDrag();
    void listenStageUp();
    void forgetStageUp();
    /// The part's bounds in its parent; its own place and size without one.
    static rt::Rectangle placeOf(const rt::DisplayObject& part);

    rt::Rectangle m_rectScroll;
    int m_nDir = VERTICAL;
    double m_dScrollSize = DEFAULT_SCROLL_SIZE;
    int m_position = 0;
    int m_max = 0;
    rt::Ref<GTimer> m_timerTick;
    int repeatStep_ = 0;
    rt::Weak<rt::Stage> upStage_;
};

} // namespace orvane
