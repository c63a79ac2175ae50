/*
 * Turns presses on the four parts into an integer position, counted in units of slider travel.
 * measure sets the axis, the travel rectangle and the maximum; arrows, timer, track and drag then
 * all end in setPosition, which clamps, moves the slider and reports. A press also listens on the
 * stage, because the pointer may be released outside the bar, and endPress then stops both repeat
 * and drag.
 */
#include "orvane/framework/assistant/components/GScrollBar.h"

#include <cmath>

#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/kui/KUIScrollBar.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {

namespace {
constexpr int FULL_PERCENT = 100;
} // namespace

void GScrollBar::declare(rt::Describer<GScrollBar>& d) {
    d.variable("bnUp", &GScrollBar::bnUp);
    d.variable("bnDown", &GScrollBar::bnDown);
    d.variable("bnTrack", &GScrollBar::bnTrack);
    d.variable("bnSlider", &GScrollBar::bnSlider);
}

void GScrollBar::setScrollSize(double size) {
    m_dScrollSize = size < 0 ? 0 : size;
}

void GScrollBar::setPosition(int position) {
    // m_max is negative when the slider is longer than the track; std::clamp needs an upper bound
    // not below the lower one, so 0 stands in.
    position = std::clamp(position, 0, std::max(m_max, 0));
    // An unchanged position ends here, so an arrow held at the end of the travel sends no further
    // change events.
    if (position == m_position)
        return;
    m_position = position;
    if (bnSlider) {
        if (m_nDir == VERTICAL)
            bnSlider->setY(m_rectScroll.y + position);
        else
            bnSlider->setX(m_rectScroll.x + position);
    }
    if (enabled())
        sendComponentEvent(rt::Event::CHANGE, position);
}

int GScrollBar::percent() const {
    if (m_max <= 0)
        return 0;
    // Rounding up answers the truncation in setPercent: with m_max 150, setPercent(33) gives 49.5,
    // stored as 49, which reads back as 32.67 and so 33. Below a maximum of 100 this can differ:
    // with 50, 33 is stored as 16 and reads back as 32.
    return static_cast<int>(std::ceil(FULL_PERCENT * static_cast<double>(m_position) / m_max));
}

void GScrollBar::setPercent(int percent) {
    percent = std::clamp(percent, 0, FULL_PERCENT);
    setPosition(static_cast<int>(static_cast<double>(m_max) * percent / FULL_PERCENT));
}

int GScrollBar::tick() const {
    // The delay lives in the timer, which exists from _initSkin to _releaseSkin. Without one,
    // setTick does nothing and the default is answered; each new skin starts at the default again.
    return m_timerTick ? static_cast<int>(m_timerTick->delay()) : DEFAULT_TICK;
}

void GScrollBar::setTick(int milliseconds) {
    if (m_timerTick)
        m_timerTick->setDelay(static_cast<std::uint32_t>(std::max(milliseconds, 0)));
}

void GScrollBar::_initSkin() {
    BaseComponent::_initSkin();
    m_timerTick = rt::make<GTimer>(DEFAULT_TICK, 0);
    measure();
    // onSkinDown compares the event's target with the parts themselves, so a part's inner children
    // must not become targets.
    for (rt::InteractiveObject* part : {bnUp.get(), bnDown.get(), bnTrack.get(), bnSlider.get()})
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(part))
            container->setMouseChildren(false);
}

rt::Rectangle GScrollBar::placeOf(const rt::DisplayObject& part) {
    if (rt::DisplayObjectContainer* parent = part.parent())
        return part.getBounds(parent);
    return {part.x(), part.y(), part.width(), part.height()};
}

void GScrollBar::measure() {
    rt::Rectangle track = bnTrack ? placeOf(*bnTrack) : rt::Rectangle{};
    // A square track, or none, counts as vertical.
    m_nDir = track.width > track.height ? HORIZONTAL : VERTICAL;
    // A step chosen with setScrollSize lasts until the next layout of the skin, which measures
    // again.
    m_dScrollSize = DEFAULT_SCROLL_SIZE;
    rt::Rectangle slider = bnSlider ? placeOf(*bnSlider) : rt::Rectangle{};
    // The rectangle keeps no thickness across the axis, which holds a drag to one line. A vertical
    // track 200 high with a slider of 40 gives a height of 160, and so positions 0 to 160.
    m_rectScroll = {track.x, track.y, 0, 0};
    if (m_nDir == VERTICAL) {
        m_rectScroll.height = track.height - slider.height;
        m_max = static_cast<int>(m_rectScroll.height);
    } else {
        m_rectScroll.width = track.width - slider.width;
        m_max = static_cast<int>(m_rectScroll.width);
    }
    // A layout takes the bar back to the start; if it stood elsewhere, listeners hear the change
    // while the bar is enabled.
    setPosition(0);
}

void GScrollBar::_addListen() {
    BaseComponent::_addListen();
    if (rt::DisplayObjectContainer* own = skin()) {
        own->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &GScrollBar::onSkinDown));
        own->addEventListener(KUIScrollBar::UI_LAYOUT, rt::listener(this, &GScrollBar::onLayout));
        own->addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &GScrollBar::onSkinLeft));
    }
}

void GScrollBar::_removeListen() {
    BaseComponent::_removeListen();
    if (rt::DisplayObjectContainer* own = skin()) {
        own->removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &GScrollBar::onSkinDown));
        own->removeEventListener(KUIScrollBar::UI_LAYOUT, rt::listener(this, &GScrollBar::onLayout));
        own->removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &GScrollBar::onSkinLeft));
    }
    forgetStageUp();
}

void GScrollBar::onLayout(rt::Event& event) {
    (void)event;
    measure();
}

void GScrollBar::onSkinDown(rt::MouseEvent& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target)
        return;
    if (target == bnUp.get()) {
        startRepeat(-1);
    } else if (target == bnDown.get()) {
        startRepeat(1);
    } else if (target == bnTrack.get()) {
        // The slider's leading edge jumps to the pointer: with the track starting at y 10, a press
        // at y 60 in the skin gives position 50.
        rt::Point local = skin()->globalToLocal({event.stageX(), event.stageY()});
        double offset = m_nDir == VERTICAL ? local.y - m_rectScroll.y : local.x - m_rectScroll.x;
        setPosition(static_cast<int>(offset));
    } else if (target == bnSlider.get()) {
        MouseDrag::Instance().startDrag(bnSlider, MouseDrag::DEFAULT, m_rectScroll, true,
                                        handler(this, &GScrollBar::onSliderDragged));
    } else {
        return;
    }
    listenStageUp();
}

void GScrollBar::startRepeat(int step) {
    repeatStep_ = step;
    // The first step is taken at once; the later ones wait for the timer.
    setPosition(static_cast<int>(m_position + step * m_dScrollSize));
    if (!m_timerTick)
        return;
    m_timerTick->addEventListener(GTimer::RUNNING, rt::listener(this, &GScrollBar::onRepeat));
    m_timerTick->reset();
}

void GScrollBar::onRepeat(rt::Event& event) {
    (void)event;
    setPosition(static_cast<int>(m_position + repeatStep_ * m_dScrollSize));
}

void GScrollBar::stopRepeat() {
    if (!m_timerTick)
        return;
    m_timerTick->removeEventListener(GTimer::RUNNING, rt::listener(this, &GScrollBar::onRepeat));
    m_timerTick->stop();
}

void GScrollBar::onSliderDragged() {
    if (!bnSlider)
        return;
    double offset = m_nDir == VERTICAL ? bnSlider->y() - m_rectScroll.y : bnSlider->x() - m_rectScroll.x;
    // The fraction is cut off and setPosition writes the slider back to a whole step: from a track
    // start of 10, a slider at 32.7 gives position 22 and moves to 32.
    setPosition(static_cast<int>(offset));
}

void GScrollBar::stopSliderDrag() {
    if (bnSlider)
        MouseDrag::Instance().stopDrag(bnSlider.get());
}

void GScrollBar::listenStageUp() {
    rt::Stage* on = stage();
    // The listener outlives the press and serves the next one on the same stage. Another stage
    // replaces it, and _removeListen takes it off.
    if (!on || upStage_.get() == on)
        return;
    forgetStageUp();
    upStage_ = on;
    on->addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &GScrollBar::onStageUp));
}

void GScrollBar::forgetStageUp() {
    if (rt::Stage* on = upStage_.get())
        on->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &GScrollBar::onStageUp));
    upStage_ = nullptr;
}

void GScrollBar::onStageUp(rt::MouseEvent& event) {
    (void)event;
    if (!stage())
        return;
    endPress();
}

// A press whose release the bar will never hear (the skin left the stage, or the bar was
// disabled) must not keep stepping or dragging.
void GScrollBar::onSkinLeft(rt::Event& event) {
    // Only the skin's own departure ends the press, not that of a part whose event reaches this
    // listener.
    if (event.target() == skin())
        endPress();
}

void GScrollBar::setEnabled(bool enabled) {
    BaseComponent::setEnabled(enabled);
    if (!enabled)
        endPress();
}

void GScrollBar::endPress() {
    stopSliderDrag();
    stopRepeat();
}

void GScrollBar::_releaseSkin() {
    // Once the timer is null, startRepeat, stopRepeat and setTick pass over it.
    if (m_timerTick) {
        m_timerTick->removeEventListener(GTimer::RUNNING, rt::listener(this, &GScrollBar::onRepeat));
        m_timerTick->dispose();
        m_timerTick = nullptr;
    }
    m_rectScroll = {};
    BaseComponent::_releaseSkin();
}

void GScrollBar::dispose() {
    if (disposed())
        return;
    // stopDrag is given bnSlider, so the drag ends before the base class disposes the component.
    stopSliderDrag();
    BaseComponent::dispose();
}

} // namespace orvane
