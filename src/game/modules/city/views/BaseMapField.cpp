/*
 * Holds a scrolling map in four layers and keeps its units drawn in order of depth. A subclass
 * supplies _loadMap; init makes or empties the layers and then calls it. Scrolling moves three
 * layers together and the back layer at its own rate. Units and sorted effects share one list,
 * which sortUnits turns into child order. The layers exist only between init and dispose, marked
 * by m_bContainersInited. A shake runs through EnterFrame and uses the same scrolling.
 */
#include "game/modules/city/views/BaseMapField.h"

#include <algorithm>

#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/platform/Platform.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Value.h"
#include "runtime/event/Event.h"
#include "runtime/host/Host.h"

namespace game {
namespace {

void eraseObject(std::vector<rt::Ref<rt::DisplayObject>>& list, const rt::DisplayObject& object) {
    std::erase_if(list, [&](const rt::Ref<rt::DisplayObject>& entry) { return entry.get() == &object; });
}

} // namespace

BaseMapField::BaseMapField() {
    // Lines the map's bottom edge up with the screen's; onScreenFitted does it again when the
    // screen's size changes.
    setY(Platform::HEIGHT() - MAP_HEIGHT);
}

void BaseMapField::created() {
    rt::Sprite::created();
    orvane::OrvaneFactory::GBC().addEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                  rt::listener(this, &BaseMapField::onScreenFitted));
}

void BaseMapField::onScreenFitted(rt::Event&) {
    setY(Platform::HEIGHT() - MAP_HEIGHT);
    // The view area is first set with the layers, so before init there is none to renew.
    if (m_bContainersInited)
        m_rectViewArea = rt::Rectangle{0, 0, double(Platform::WIDTH()), double(Platform::HEIGHT())};
    _renderMapAdorns();
}

void BaseMapField::setScrollX(double x) {
    if (x == m_nX)
        return;
    // The layers take x as given, while m_nX keeps its integer value.
    moveLayers(x);
    m_nX = rt::toInt(x);
    _renderMapAdorns();
}

// The back layer covers its own spare width while the map covers its own. With a map of 3000, a
// back of 1500 and a screen of 1000, x = -1000 puts the back at -1000 x 500 / 2000 = -250. At the
// far end, x = -2000, it stands at -500 and its right edge meets the screen's.
void BaseMapField::moveLayers(double x) {
    if (!m_bContainersInited)
        return;
    if (x == 0) {
        for (rt::Sprite* layer : {m_mcBack.get(), m_mcFore.get(), m_cntUnits.get(), m_mcTopEffects.get()})
            layer->setX(0);
        return;
    }
    m_mcFore->setX(x);
    m_cntUnits->setX(x);
    m_mcTopEffects->setX(x);
    double screen = Platform::WIDTH();
    double span = m_nMapWidth - screen;
    // A map exactly as wide as the screen never scrolls its back layer.
    double back = span == 0 ? 0 : x * (mapBgWidth_ - screen) / span;
    // A back layer narrower than the screen would get a positive x and leave a gap on the left, so
    // it stays at 0.
    m_mcBack->setX(std::min(0.0, back));
}

// Can be called again for another map: the layers are kept and only emptied.
void BaseMapField::init(const std::string& url) {
    if (!m_bContainersInited)
        _initContainers();
    else
        _clearContainers();
    _loadMap(url);
}

void BaseMapField::_initContainers() {
    m_mcBack = rt::make<rt::Sprite>();
    m_mcFore = rt::make<rt::Sprite>();
    m_cntUnits = rt::make<rt::Sprite>();
    m_mcTopEffects = rt::make<rt::Sprite>();
    // The order of adding is the order of drawing: back, fore, units, then top effects. The layers
    // and their children take no mouse input.
    for (const rt::Ref<rt::Sprite>& layer : {m_mcBack, m_mcFore, m_cntUnits, m_mcTopEffects}) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
        addChild(layer);
    }
    m_rectViewArea = rt::Rectangle{0, 0, double(Platform::WIDTH()), double(Platform::HEIGHT())};
    m_bContainersInited = true;
}

void BaseMapField::_clearContainers() {
    for (rt::Sprite* layer : {m_mcBack.get(), m_mcFore.get(), m_cntUnits.get(), m_mcTopEffects.get()})
        if (layer)
            layer->removeChildren();
    m_vtUnits.clear();
    m_arSortObjs.clear();
    stopShake();
}

void BaseMapField::_loadMap(const std::string&) {
    throw orvane::Error(LOAD_MAP_NOT_OVERRIDDEN);
}

void BaseMapField::_sendMapComplete() {
    dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
}

// A unit is entered in three places: the units layer, the list of units and the sort list.
// removeUnit takes it out of all three.
rt::Ref<rt::DisplayObjectContainer> BaseMapField::addUnit(const rt::Ref<rt::DisplayObjectContainer>& unit) {
    m_cntUnits->addChild(unit);
    m_vtUnits.push_back(unit);
    m_arSortObjs.push_back(unit);
    return unit;
}

void BaseMapField::removeUnit(rt::DisplayObjectContainer& unit) {
    std::erase_if(m_vtUnits, [&](const auto& entry) { return entry.get() == &unit; });
    dropSortObject(unit);
    if (rt::DisplayObjectContainer* parent = unit.parent())
        parent->removeChild(unit);
}

void BaseMapField::addEffectMC(const rt::Ref<orvane::BmpMC>& clip, int layer) {
    switch (layer) {
    // Put at the bottom and left out of the sort list, so sortUnits, which raises the sorted
    // objects, keeps it beneath them.
    case EFFECT_UNDER_UNITS: m_cntUnits->addChildAt(clip, 0); break;
    case EFFECT_ON_TOP: m_mcTopEffects->addChild(clip); break;
    case EFFECT_SORTED:
        m_cntUnits->addChild(clip);
        m_arSortObjs.push_back(clip);
        break;
    default: break;
    }
}

void BaseMapField::removeEffectMC(orvane::BmpMC& clip) {
    rt::DisplayObjectContainer* parent = clip.parent();
    if (!parent)
        return;
    // Sorted clips are children of the units layer, so other layers need no search. For a clip
    // under the units the search simply finds nothing.
    if (parent == m_cntUnits.get())
        dropSortObject(clip);
    parent->removeChild(clip);
}

void BaseMapField::dropSortObject(const rt::DisplayObject& object) {
    eraseObject(m_arSortObjs, object);
}

// Orders by y and then by x, so objects lower on the screen cover those behind. Positions (5,10),
// (2,20) and (1,10) are drawn as (1,10), (5,10), (2,20). The stable sort keeps objects on the same
// spot from changing places between calls.
void BaseMapField::sortUnits() {
    if (m_arSortObjs.size() < 2)
        return;
    std::stable_sort(m_arSortObjs.begin(), m_arSortObjs.end(), [](const auto& a, const auto& b) {
        if (a->y() != b->y())
            return a->y() < b->y();
        return a->x() < b->x();
    });
    // Each object is raised to the top in turn, so the last one ends in front. Objects that have
    // left the units layer are passed over, as setChildIndex needs a child of that layer.
    for (const rt::Ref<rt::DisplayObject>& object : m_arSortObjs)
        if (object->parent() == m_cntUnits.get())
            m_cntUnits->setChildIndex(*object, m_cntUnits->numChildren() - 1);
}

void BaseMapField::clearAllUnits() {
    m_vtUnits.clear();
    m_arSortObjs.clear();
    if (m_cntUnits)
        m_cntUnits->removeChildren();
}

void BaseMapField::startShake(int milliseconds) {
    m_nShakeStartTime = rt::Host::current().millis();
    // The duration travels with the handler and comes back to shakeStep as its first argument.
    orvane::EnterFrame::Instance().add(orvane::handler(this, &BaseMapField::shakeStep), milliseconds);
}

bool BaseMapField::isShaking() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<BaseMapField*>(this), &BaseMapField::shakeStep));
}

void BaseMapField::shakeStep(const orvane::Arguments& args) {
    // Without an argument the duration is 0, and the first step ends the shake.
    double duration = args.empty() ? 0 : args[0].toNumber();
    if (rt::Host::current().millis() - m_nShakeStartTime >= duration) {
        stopShake();
        return;
    }
    rt::Host& host = rt::Host::current();
    // Moves up to half the span to either side of the current scroll. The limit of 0 keeps the
    // map's left edge from coming inside the screen.
    double offset = std::min(0, rt::toInt(m_nX + host.random() * SHAKE_SPAN_X - SHAKE_SPAN_X / 2));
    setScrollX(offset);
    double down = rt::toInt(host.random() * SHAKE_SPAN_Y);
    if (m_mcFore)
        m_mcFore->setY(down);
    if (m_cntUnits)
        m_cntUnits->setY(down);
}

// Also called when no shake runs, from _clearContainers and dispose, so it tests the layers before
// setting them level.
void BaseMapField::stopShake() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &BaseMapField::shakeStep));
    if (m_mcFore)
        m_mcFore->setY(0);
    if (m_cntUnits)
        m_cntUnits->setY(0);
}

void BaseMapField::dispose() {
    // Matches the listener added in created; the broadcaster is shared and would otherwise still
    // call this map.
    orvane::OrvaneFactory::GBC().removeEventListener(ScreenFittedEvent::SCREEN_FITTED,
                                                     rt::listener(this, &BaseMapField::onScreenFitted));
    _clearContainers();
    if (m_cntUnits)
        m_cntUnits->removeChildren();
    stopShake();
    m_vtUnits.clear();
    m_arSortObjs.clear();
    m_mcBack = m_mcFore = m_cntUnits = m_mcTopEffects = nullptr;
    // With the flag down moveLayers returns before it touches the layers just let go.
    m_bContainersInited = false;
    removeChildren();
    rt::Sprite::dispose();
}

} // namespace game
