/*
 * Assembles a city figure from parts that arrive at different times. created() asks the player for
 * the clip and builds the name plate; _onUILoaded() later adds the clip and the shadow, giving the
 * order shadow, plate, clip from the bottom. Facing and state are kept in fields, so they can be
 * set without a clip. Subclasses change the parts by overriding _createName(), _getShadow() and
 * _onUILoaded().
 */
#include "game/modules/city/views/CityUnit.h"

#include <cmath>

#include "game/common/constants/BmpMCLabels.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace game {

CityUnit::CityUnit(rt::Ref<CUnitVo> cUnitVO, rt::Ref<UnitVO> unitVO, PrimaryCity* city)
    : cUnitVO_(std::move(cUnitVO)), unitVO_(std::move(unitVO)), m_city(city) {
    setMouseChildren(false);
    m_nFace = rt::Host::current().random() > 0.5 ? FACE_RIGHT : FACE_LEFT;
}

// Needs a unit class record, since the clip's address is read from it. The callback may run before
// _createName() does.
void CityUnit::created() {
    rt::Sprite::created();
    orvane::BmpPlayer::Instance().createMCByUrl(
        cUnitVO_->resource, orvane::BmpPlayer::ClipCallback::of(this, &CityUnit::_onUILoaded), {}, false);
    _createName();
}

// A state without a case of its own plays the idle segment.
const char* CityUnit::labelOf(int state) {
    switch (state) {
    case UnitState::RUN: return BmpMCLabels::RUSH;
    case UnitState::ATTACK: return BmpMCLabels::ATTACK;
    case UnitState::DEAD: return BmpMCLabels::DEAD_1;
    default: return BmpMCLabels::IDLE_1;
    }
}

// Gives null when there is no layout manager or the layout cannot be made, so a figure goes
// without its plate or shadow rather than failing.
rt::Ref<rt::DisplayObject> CityUnit::layoutOrNothing(const std::string& name) const {
    if (!orvane::KUIManager::exists())
        return nullptr;
    try {
        return orvane::KUIManager::Instance().getSprite(name);
    } catch (const std::exception& error) {
        rt::log("CityUnit: ", name, " ", error.what());
        return nullptr;
    }
}

void CityUnit::_createName(std::uint32_t colour) {
    rt::Ref<rt::DisplayObject> plate = layoutOrNothing(NAME_LAYOUT);
    auto* sprite = dynamic_cast<orvane::KUISprite*>(plate.get());
    if (!sprite)
        return;
    if (auto label = rt::cast<orvane::KUILabel>(sprite->namedChild(NAME_TEXT))) {
        label->setText(unitVO_ ? unitVO_->name : std::string());
        label->setTextColor(colour);
        fitPlateToName(*sprite, label->textWidth());
    }
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    sprite->setCacheAsBitmap(true);
    m_mcName = plate;
    // The plate stands under the clip, also when a pooled clip came at once.
    addChildAt(plate, m_mcUI && m_mcUI->parent() == this ? getChildIndex(*m_mcUI) : numChildren());
}

// A name 61.3 wide gives a back of 62 + 32 = 94 at x = -47. An empty name leaves the back as the
// layout made it.
void CityUnit::fitPlateToName(orvane::KUISprite& plate, double nameWidth) {
    rt::DisplayObject* back = plate.namedChild(NAME_BACK).get();
    if (!back || nameWidth <= 0)
        return;
    // A plate as wide as the longest name would cover the neighbours' plates in a crowd.
    double width = std::ceil(nameWidth) + 2 * NAME_PADDING;
    back->setWidth(width);
    back->setX(-std::round(width / 2));
}

void CityUnit::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    // The clip can arrive after the unit is gone; it then goes straight back to the player.
    if (disposed()) {
        clip->returnToPlayer();
        return;
    }
    m_mcUI = clip;
    // Sound is off only while the first state is set, so a figure appearing in the city starts its
    // clip silently.
    clip->ignoreSound = true;
    clip->setX(0);
    clip->setY(0);
    clip->setScaleX(m_nFace);
    // setState() skips an unchanged state, so without this reset a unit already idle would never
    // start its clip. Any state set before the clip came gives way to idle here.
    m_nState = NO_STATE;
    setState(UnitState::IDLE);
    clip->ignoreSound = false;
    addChild(clip);
    if ((m_shadow = _getShadow())) {
        m_shadow->setX(0);
        m_shadow->setY(0);
        // Index 0 puts the shadow beneath a plate that was added earlier.
        addChildAt(m_shadow, 0);
    }
}

rt::Ref<rt::DisplayObject> CityUnit::_getShadow() {
    return layoutOrNothing(SHADOW_LAYOUT);
}

// The face doubles as the clip's horizontal scale, -1 mirroring it. Before the clip comes only the
// value is kept, and _onUILoaded() applies it.
void CityUnit::setFace(int face) {
    if (face == m_nFace)
        return;
    m_nFace = face;
    if (m_mcUI)
        m_mcUI->setScaleX(face);
}

void CityUnit::faceToX(double x) {
    setFace(x > this->x() ? FACE_RIGHT : FACE_LEFT);
}

void CityUnit::setState(int state) {
    // Repeated calls, such as one per joystick event while running, must not restart the segment.
    if (state == m_nState)
        return;
    m_nState = state;
    if (m_mcUI)
        m_mcUI->gotoAndPlay(rt::Value(labelOf(state)));
}

void CityUnit::dispose() {
    // The clip came from the player and is returned to it, not disposed with the unit's own
    // children.
    if (m_mcUI)
        m_mcUI->returnToPlayer();
    m_mcUI = nullptr;
    removeChildren();
    m_shadow = m_mcName = nullptr;
    cUnitVO_ = nullptr;
    unitVO_ = nullptr;
    m_city = nullptr;
    rt::Sprite::dispose();
}

} // namespace game
