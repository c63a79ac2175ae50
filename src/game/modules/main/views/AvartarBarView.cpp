/*
 * Shows the role held by MainModel in the skin's text fields and drives an ExpBarView for the
 * filling. Building the skin writes name and portrait and then runs fullUpdate; later role changes
 * come through the binding and run fullUpdate alone, which covers level and experience. Needed and
 * current experience are kept in two fields, and either setter redraws both the count and the bar
 * from that pair.
 */
#include "game/modules/main/views/AvartarBarView.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/AvatarIconMC.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/role/RoleModule.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace game {

void AvartarBarView::declare(rt::Describer<AvartarBarView>& d) {
    d.variable("mcBar", &AvartarBarView::mcBar);
    d.variable("txtName", &AvartarBarView::txtName);
    d.variable("txtLevel", &AvartarBarView::txtLevel);
    d.variable("txtExpValue", &AvartarBarView::txtExpValue);
    d.variable("mcAvatar", &AvartarBarView::mcAvatar);
    orvane::inject(d, "croleEXPRuleDB", &AvartarBarView::croleEXPRuleDB);
    orvane::binding<MainModel>(d, "currentRoleVO", "onRoleUpdate", &AvartarBarView::onRoleUpdate);
}

void AvartarBarView::_initSkin() {
    HubComponent::_initSkin();
    rt::Ref<MainModel> model = mainModel.lock();
    const rt::Ref<RoleVO>* role = model ? &model->currentRoleVO() : nullptr;
    if (role && *role) {
        if (txtName)
            txtName->setText((*role)->name);
        // Subtraction turns the unit id into a picture number: 999992 gives picture 2. A result
        // outside 1 to 3 leaves all pictures in place.
        if (mcAvatar)
            mcAvatar->gotoAndStop((*role)->cunitId - PORTRAIT_BASE);
    }
    // The bar has to exist before fullUpdate, which sets its percentage.
    bar_ = rt::make<ExpBarView>(mcBar, BAR_OFFSET, BAR_WIDTH, BAR_HEIGHT);
    fullUpdate();
}

void AvartarBarView::_releaseSkin() {
    if (bar_)
        bar_->dispose();
    bar_ = nullptr;
    HubComponent::_releaseSkin();
}

void AvartarBarView::onRoleUpdate() {
    // A role change without a skin can be skipped, since _initSkin runs fullUpdate itself.
    if (skin())
        fullUpdate();
}

// The rules hold running totals, so a level's own need is its total less that of the level before:
// with totals of 600 at level 3 and 1000 at level 4, level 4 needs 400. Level 1 has nothing to
// subtract, and a missing rule counts as 0.
int AvartarBarView::experienceNeed(int level) const {
    rt::Ref<CRoleExperienceLevelRuleDBModel> rules = croleEXPRuleDB.lock();
    if (!rules)
        return 0;
    auto cumulative = [&rules](int at) {
        rt::Ref<CRoleExperienceLevelRuleVo> rule = rules->getCRoleExperienceLevelRuleVo(at);
        return rule ? rule->maxExperience : 0;
    };
    return level <= 1 ? cumulative(1) : cumulative(level) - cumulative(level - 1);
}

void AvartarBarView::fullUpdate() {
    rt::Ref<MainModel> model = mainModel.lock();
    rt::Ref<RoleVO> role = model ? model->currentRoleVO() : nullptr;
    if (!role)
        return;
    if (txtLevel)
        txtLevel->setText(std::to_string(role->level));
    setMaxExp(experienceNeed(role->level));
    setCurrentExp(role->exp);
    // Must come after the two setters: both rewrite the count and may move the bar, which would
    // undo the full bar and the MAX text.
    if (role->level == role->maxLevel) {
        if (bar_)
            bar_->setPercent(ExpBarView::WHOLE);
        if (txtExpValue)
            txtExpValue->setText(MAX_TEXT);
    }
}

void AvartarBarView::SetData(int, int, int expNeed, int, int, int exp) {
    setMaxExp(expNeed);
    setCurrentExp(exp);
}

void AvartarBarView::setMaxExp(int need) {
    maxExp_ = need;
    writeExperience();
}

void AvartarBarView::setCurrentExp(int exp) {
    currentExp_ = exp;
    writeExperience();
}

void AvartarBarView::writeExperience() {
    if (txtExpValue)
        txtExpValue->setText(std::to_string(currentExp_) + " / " + std::to_string(maxExp_));
    // A need of 0 leaves the bar as it was and avoids a division by zero. With 150 of 600 the bar
    // is set to 25.
    if (bar_ && maxExp_ > 0)
        bar_->setPercent(rt::toInt(static_cast<double>(currentExp_) / maxExp_ * ExpBarView::WHOLE));
}

void AvartarBarView::_onMouseEvent(rt::MouseEvent& event) {
    HubComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK && mcAvatar && mcAvatar->skin() &&
        mcAvatar->skin()->contains(dynamic_cast<const rt::DisplayObject*>(event.target())))
        openRoleSymbol();
}

void AvartarBarView::openRoleSymbol() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<RoleModule>(rt::Value(RoleModule::ROLE_SYMBOL))));
}

void AvartarBarView::dispose() {
    if (bar_)
        bar_->dispose();
    bar_ = nullptr;
    HubComponent::dispose();
}

} // namespace game
