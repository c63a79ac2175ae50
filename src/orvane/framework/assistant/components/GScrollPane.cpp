/*
 * Scrolls a content sprite behind a clipping rectangle by placing it at minus the stored position.
 * A position set in code moves the content first and then the bar, through follow; a bar's own
 * change returns through onHBarChange or onVBarChange and moves only the content. The two sides
 * exchange whole percents, so a bar's travel need not equal the content's overhang. Children can
 * be added only once _initSkin has made the content.
 */
#include "orvane/framework/assistant/components/GScrollPane.h"

#include <algorithm>

#include "orvane/framework/Error.h"

namespace orvane {

namespace {
constexpr int FULL_SCROLL_PERCENT = 100;

int overhang(double content, double viewport) {
    // Content 250.7 wide in a viewport of 200 gives 50; content that fits gives 0 rather than a
    // negative maximum.
    int over = static_cast<int>(content - viewport);
    return over < 0 ? 0 : over;
}
} // namespace

void GScrollPane::declare(rt::Describer<GScrollPane>& d) {
    d.variable("mcContainer", &GScrollPane::mcContainer);
    d.variable("mcHScrollBarUI", &GScrollPane::mcHScrollBarUI);
    d.variable("mcVScrollBarUI", &GScrollPane::mcVScrollBarUI);
}

int GScrollPane::clampInto(int position, int maximum) {
    return std::clamp(position, 0, std::max(maximum, 0));
}

// ---- positions ----

void GScrollPane::setHorizontalPosition(int position) {
    _setHPosition(position);
    if (mcHScrollBarUI)
        follow(*mcHScrollBarUI, m_nHorizontalPosition, maxScrollH(), &GScrollPane::onHBarChange);
}

void GScrollPane::setVerticalPosition(int position) {
    _setVPosition(position);
    if (mcVScrollBarUI)
        follow(*mcVScrollBarUI, m_nVerticalPosition, maxScrollV(), &GScrollPane::onVBarChange);
}

void GScrollPane::follow(GScrollBar& bar, int position, int maximum, void (GScrollPane::*heard)(rt::Event&)) {
    // If the bar were heard here, its rounded percent would overwrite the exact position. With an
    // overhang of 250 and position 3, the bar gets 1 percent, and the handler would turn a reading
    // of 1 percent into position 2.
    bar.removeEventListener(rt::Event::CHANGE, rt::listener(this, heard));
    // A maximum of 0 means there is nothing to scroll, and it must not reach the division.
    bar.setPercent(
        maximum == 0 ? 0 : static_cast<int>(static_cast<double>(FULL_SCROLL_PERCENT) * position / maximum));
    bar.addEventListener(rt::Event::CHANGE, rt::listener(this, heard));
}

void GScrollPane::_setHPosition(int position) {
    // The limit is worked out from the content's present size, so a stored position is checked
    // again only when it is next set.
    m_nHorizontalPosition = clampInto(position, maxScrollH());
    if (m_mcContent)
        m_mcContent->setX(-m_nHorizontalPosition);
}

void GScrollPane::_setVPosition(int position) {
    m_nVerticalPosition = clampInto(position, maxScrollV());
    if (m_mcContent)
        m_mcContent->setY(-m_nVerticalPosition);
}

void GScrollPane::onHBarChange(rt::Event& event) {
    (void)event;
    // Calls the inner setter, which leaves the bar alone, so the bar is not moved by its own
    // change. With an overhang of 300, a bar at 25 percent gives position 75.
    if (mcHScrollBarUI)
        _setHPosition(static_cast<int>(static_cast<double>(maxScrollH()) * mcHScrollBarUI->percent() /
                                       FULL_SCROLL_PERCENT));
}

void GScrollPane::onVBarChange(rt::Event& event) {
    (void)event;
    if (mcVScrollBarUI)
        _setVPosition(static_cast<int>(static_cast<double>(maxScrollV()) * mcVScrollBarUI->percent() /
                                       FULL_SCROLL_PERCENT));
}

int GScrollPane::maxScrollH() const {
    return m_mcContent ? overhang(m_mcContent->width(), scrollRect().width) : 0;
}

int GScrollPane::maxScrollV() const {
    return m_mcContent ? overhang(m_mcContent->height(), scrollRect().height) : 0;
}

int GScrollPane::numChildren() const {
    return m_mcContent ? m_mcContent->numChildren() : 0;
}

// ---- the viewport ----

rt::Rectangle GScrollPane::scrollRect() const {
    // Without a container or a clipping rectangle the viewport is empty, and width and height
    // answer 0.
    if (!mcContainer || !mcContainer->scrollRect())
        return {};
    return *mcContainer->scrollRect();
}

void GScrollPane::setScrollRect(const rt::Rectangle& rect) {
    if (mcContainer)
        mcContainer->setScrollRect(rect);
}

double GScrollPane::width() const {
    return scrollRect().width;
}

double GScrollPane::height() const {
    return scrollRect().height;
}

void GScrollPane::setWidth(double width) {
    rt::Rectangle rect = scrollRect();
    rect.width = width;
    setScrollRect(rect);
    // A wider viewport lowers the maximum. With content 500 wide, going from 200 to 300 cuts it
    // from 300 to 200, so a position of 280 becomes 200 and the bar follows.
    setHorizontalPosition(m_nHorizontalPosition);
}

void GScrollPane::setHeight(double height) {
    rt::Rectangle rect = scrollRect();
    rect.height = height;
    setScrollRect(rect);
    setVerticalPosition(m_nVerticalPosition);
}

void GScrollPane::setSize(double width, double height) {
    rt::Rectangle rect = scrollRect();
    rect.width = width;
    rect.height = height;
    setScrollRect(rect);
}

// ---- the content ----

rt::Ref<rt::DisplayObject> GScrollPane::addChild(const rt::Ref<rt::DisplayObject>& child) {
    // Children go into the content sprite, which is what scrolls and is clipped. Without one
    // nothing is added, and the null answer tells the caller so.
    if (!m_mcContent)
        return nullptr;
    m_mcContent->addChild(child);
    return child;
}

rt::Ref<rt::DisplayObject> GScrollPane::addChildAt(const rt::Ref<rt::DisplayObject>& child, int index) {
    if (!m_mcContent)
        return nullptr;
    m_mcContent->addChildAt(child, index);
    return child;
}

rt::Ref<rt::DisplayObject> GScrollPane::removeChild(const rt::Ref<rt::DisplayObject>& child) {
    // A null child is answered with null, since the call below dereferences it.
    if (!m_mcContent || !child)
        return nullptr;
    return m_mcContent->removeChild(*child);
}

rt::Ref<rt::DisplayObject> GScrollPane::removeChildAt(int index) {
    if (!m_mcContent)
        return nullptr;
    return m_mcContent->removeChildAt(index);
}

void GScrollPane::resetPosition() {
    if (m_mcContent) {
        m_mcContent->setX(0);
        m_mcContent->setY(0);
    }
    m_nHorizontalPosition = 0;
    m_nVerticalPosition = 0;
    // The bars are still heard here, which does no harm: a bar at 0 percent sets the position to 0
    // again.
    for (GScrollBar* bar : {mcHScrollBarUI.get(), mcVScrollBarUI.get()})
        if (bar)
            bar->setPosition(0);
}

void GScrollPane::clear() {
    // Removing index 0 moves the rest down, so the loop ends when the content is empty.
    while (m_mcContent && m_mcContent->numChildren() > 0)
        m_mcContent->removeChildAt(0);
    resetPosition();
}

// ---- the skin ----

void GScrollPane::_initSkin() {
    BaseComponent::_initSkin();
    if (!mcContainer)
        throw Error(NO_CONTAINER);
    // Measured before the children go and the transform is reset, because both decide the size. A
    // placeholder 100 wide at scale 2 gives a viewport of 200, which stays 200 on screen once the
    // scale is 1.
    rt::Rectangle viewport{0, 0, mcContainer->width(), mcContainer->height()};
    mcContainer->removeChildren();
    mcContainer->setRotation(0);
    mcContainer->setScaleX(1);
    mcContainer->setScaleY(1);
    m_mcContent = rt::make<rt::Sprite>();
    mcContainer->addChild(m_mcContent);
    mcContainer->setScrollRect(viewport);
}

void GScrollPane::_addListen() {
    BaseComponent::_addListen();
    // The same listener that follow takes off and puts back around its own writes to the bar.
    if (mcHScrollBarUI)
        mcHScrollBarUI->addEventListener(rt::Event::CHANGE, rt::listener(this, &GScrollPane::onHBarChange));
    if (mcVScrollBarUI)
        mcVScrollBarUI->addEventListener(rt::Event::CHANGE, rt::listener(this, &GScrollPane::onVBarChange));
}

void GScrollPane::_removeListen() {
    BaseComponent::_removeListen();
    if (mcHScrollBarUI)
        mcHScrollBarUI->removeEventListener(rt::Event::CHANGE,
                                            rt::listener(this, &GScrollPane::onHBarChange));
    if (mcVScrollBarUI)
        mcVScrollBarUI->removeEventListener(rt::Event::CHANGE,
                                            rt::listener(this, &GScrollPane::onVBarChange));
    mcHScrollBarUI = nullptr;
    mcVScrollBarUI = nullptr;
}

void GScrollPane::_releaseSkin() {
    if (m_mcContent) {
        // Empties the sprite before letting it go, so the caller's children are detached from it
        // and both positions return to 0.
        clear();
        m_mcContent = nullptr;
    }
    for (GScrollBar* bar : {mcHScrollBarUI.get(), mcVScrollBarUI.get()})
        if (bar && bar->skin())
            bar->dispose();
    BaseComponent::_releaseSkin();
}

} // namespace orvane
