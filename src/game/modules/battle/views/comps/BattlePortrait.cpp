/*
 * Prepares the parts that its derived portraits share and offers them helpers to fill these.
 * _initSkin() puts the face into the skin, builds both bars and clips the icon holder to a circle;
 * after that a derived class pushes its values through showIcon(), showNameAndLevel() and
 * setText(). The derived class chooses the second bar's picture through secondBar().
 * _releaseSkin() disposes of the bars and the icon, so a later skin starts without them.
 */
#include "game/modules/battle/views/comps/BattlePortrait.h"

#include "game/common/components/CircleShape.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/battle/views/comps/HudFace.h"
#include "game/modules/main/views/ExpBarView.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

constexpr std::uint32_t PORTRAIT_MASK_COLOUR = 0xffffff;

} // namespace

BattlePortrait::BattlePortrait(const char* faceLayout, int iconCentreX, int iconCentreY)
    : m_faceLayout(faceLayout), m_iconCentreX(iconCentreX), m_iconCentreY(iconCentreY) {}

BattlePortrait::~BattlePortrait() = default;

void BattlePortrait::declare(rt::Describer<BattlePortrait>& d) {
    d.variable("prgHP", &BattlePortrait::prgHP);
    d.variable("ldIcon", &BattlePortrait::ldIcon);
    d.variable("txtHP", &BattlePortrait::txtHP);
    d.variable("txtName", &BattlePortrait::txtName);
    d.variable("txtLevel", &BattlePortrait::txtLevel);
}

void BattlePortrait::_initSkin() {
    HudFace::fill(*skin(), m_faceLayout, "prgHP");
    BaseComponent::_initSkin();
    setMouseEnabled(false);
    setMouseChildren(false);
    m_hpBar = rt::make<ExpBarView>(prgHP, 0, BAR_WIDTH, BAR_HEIGHT);
    // secondBar() is pure virtual here, so the bars are built in _initSkin() and not in the
    // constructor, where the derived override could not be reached yet.
    m_secondBar = rt::make<ExpBarView>(secondBar(), 0, BAR_WIDTH, BAR_HEIGHT);
    makeMask();
}

void BattlePortrait::makeMask() {
    if (!ldIcon)
        return;
    ldIcon->setScaleX(ICON_SCALE);
    ldIcon->setScaleY(ICON_SCALE);
    // The mask is a child of the skin, not of ldIcon: it is placed in skin coordinates, escapes
    // ICON_SCALE and survives the removeChildren() in showIcon(). Its circle is 88 px across, so
    // an icon 100 px wide loses its edges.
    m_mask = rt::make<CircleShape>(ICON_RADIUS, PORTRAIT_MASK_COLOUR, m_iconCentreX, m_iconCentreY);
    skin()->addChild(m_mask);
    ldIcon->setMask(m_mask);
}

// An icon whose sheet has not come yet cannot change its label: a new one is made in its place.
void BattlePortrait::showIcon(const std::string& label) {
    if (m_icon && m_icon->setLabel(label))
        return;
    if (!ldIcon)
        return;
    if (m_icon)
        m_icon->dispose();
    ldIcon->removeChildren();
    m_icon = rt::make<UnitIcon>(label);
    // The portrait keeps its icon for the whole battle and disposes of it itself.
    m_icon->autoDispose = false;
    ldIcon->addChild(m_icon);
}

void BattlePortrait::showNameAndLevel(const std::string& name, int level) {
    setText(txtName, name);
    setText(txtLevel, std::to_string(level));
}

// A face may lack a field: the text is then dropped without an error, which lets callers pass
// their fields unchecked.
void BattlePortrait::setText(const rt::Ref<rt::TextField>& field, const std::string& text) {
    if (field)
        field->setText(text);
}

void BattlePortrait::_releaseSkin() {
    // The loop goes over the addresses of the two members, so that it can null the members
    // themselves and not copies of them.
    for (rt::Ref<ExpBarView>* bar : {&m_hpBar, &m_secondBar}) {
        if (*bar)
            (*bar)->dispose();
        *bar = nullptr;
    }
    if (m_icon) {
        m_icon->dispose();
        m_icon = nullptr;
    }
    m_mask = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
