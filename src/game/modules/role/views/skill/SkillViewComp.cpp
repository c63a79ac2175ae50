/*
 * Runs the skill panel of a unit, from its slots to the upgrade request and its answer.
 * setSkillData() keeps the unit, lays owned skills over placeholders and settles the selection;
 * choosing a slot comes back through the list's ITEM_SELECTED event to select(), which shows the
 * cost. A click on bnUpgrade sends the selected skill's id, and onUpgradeResult() later redraws
 * the slot and the cost. unit_ and selected_ are the shared state, and they can disagree after a
 * change of unit, which is why canUpgrade() checks one against the other. For the role's own panel
 * the rookie guide is started and its key point saved along the way.
 */
#include "game/modules/role/views/skill/SkillViewComp.h"

#include "game/modules/config/models/tables/CSkillUpgradeRule.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

const std::string SKILL_KEY_POINT(RookieGuideKeyPointDefine::ROOKIE_SKILL);
/// What the cost shows with no skill to upgrade.
constexpr const char* NO_COST = "0";
constexpr char COST_SEPARATOR = ':';

std::vector<rt::Ref<SkillVO>> placeholdersOf(const rt::Value& ids, int owner) {
    std::vector<rt::Ref<SkillVO>> entries;
    if (const rt::ValueArray* list = ids.asArray())
        for (const rt::Value& id : list->dense) {
            // The id is left unset, which is what makes SkillIconRender treat the entry as locked.
            // The owner goes into beastId, so that the slot can tell this unit's placeholder
            // turning owned from a change of unit.
            auto placeholder = rt::make<SkillVO>();
            placeholder->cid = id.toInt();
            placeholder->beastId = owner;
            entries.push_back(placeholder);
        }
    return entries;
}

/// The next slot from the start that an owned skill of that kind takes.
void putOwned(std::vector<rt::Ref<SkillVO>>& slots, std::size_t& next, const rt::Ref<SkillVO>& skill) {
    // Only defence skills get here, since attack skills stop at ATTACK_SLOTS and the list is at
    // least that long. A third owned defence skill over two defence placeholders adds one entry.
    if (next >= slots.size())
        slots.resize(next + 1);
    slots[next++] = skill;
}

/// The server lists every skill of the unit, its plain attack and the skills not learnt yet too;
/// the panel shows the learnt skills of the kind's lists, and a placeholder for the others.
bool shownAsOwned(const SkillVO& skill, const CUnitVo* kind) {
    // Without a static record of the unit the plain attack cannot be told apart, and only the lock
    // counts.
    return skill.locked == 0 && !(kind && skill.cid == kind->attackSkill);
}

} // namespace

void SkillViewComp::declare(rt::Describer<SkillViewComp>& d) {
    d.variable("listSkill", &SkillViewComp::listSkill);
    d.variable("bnUpgrade", &SkillViewComp::bnUpgrade);
    d.variable("listUpItems", &SkillViewComp::listUpItems);
    d.variable("txtLevel", &SkillViewComp::txtLevel);
    d.variable("txtGold", &SkillViewComp::txtGold);
}

void SkillViewComp::_initSkin() {
    BaseComponent::_initSkin();
    setUpLists();
}

void SkillViewComp::setUpLists() {
    if (listSkill) {
        listSkill->setInitValue(SLOT_RANGE, orvane::rendererOf<SkillIconRender>());
        // _releaseSkin() takes this listener off again with the same object and method; the two
        // calls have to stay alike.
        listSkill->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                    rt::listener(this, &SkillViewComp::onSlotSelected));
    }
    if (listUpItems) {
        listUpItems->setDirection(orvane::DynamicList::H);
        listUpItems->setSpace(COST_ITEM_SPACE);
        listUpItems->setInitValue(ExpendListItem::LAYOUT, orvane::rendererOf<ExpendListItem>());
    }
}

// Lays out the attack side first and the defence side from index ATTACK_SLOTS on. Placeholders go
// in first, then owned skills cover each side from its front in the order of unit.skills. Entries
// left null become empty slots.
std::vector<rt::Ref<SkillVO>> SkillViewComp::slotEntries(const UnitVO& unit, const CUnitVo* kind) {
    std::vector<rt::Ref<SkillVO>> slots;
    if (kind) {
        slots = placeholdersOf(kind->attatckSkills, unit.id);
        // Pads a short attack list with nulls or cuts a long one, so that the defence side starts
        // at the same index for each unit.
        slots.resize(ATTACK_SLOTS);
        std::vector<rt::Ref<SkillVO>> defence = placeholdersOf(kind->defenseSkills, unit.id);
        slots.insert(slots.end(), defence.begin(), defence.end());
    } else {
        slots.resize(ATTACK_SLOTS);
    }
    std::size_t nextAttack = 0;
    std::size_t nextDefence = ATTACK_SLOTS;
    if (const rt::ValueArray* owned = unit.skills.asArray())
        for (const rt::Value& entry : owned->dense) {
            rt::Ref<SkillVO> skill = entry.as<SkillVO>();
            if (!skill || !shownAsOwned(*skill, kind))
                continue;
            // An attack skill past the attack slots would cover a defence slot.
            if (skill->type == ATTACK_TYPE && nextAttack < ATTACK_SLOTS)
                putOwned(slots, nextAttack, skill);
            else if (skill->type != ATTACK_TYPE)
                putOwned(slots, nextDefence, skill);
        }
    return slots;
}

void SkillViewComp::setSkillData(const rt::Ref<UnitVO>& unit) {
    // Set before anything else, because selectFirstSlot() and canUpgrade() look up the owned
    // skills in unit_.
    unit_ = unit;
    if (!unit) {
        showNothing();
        return;
    }
    rt::Ref<CUnitDBModel> units = orvane::MVCCharge::Instance().fetchModel<CUnitDBModel>();
    rt::Ref<CUnitVo> kind = units ? units->getCUnitVo(unit->cunitId) : nullptr;
    std::vector<rt::Value> entries;
    for (const rt::Ref<SkillVO>& entry : slotEntries(*unit, kind.get())) {
        // Defence skills can make the list longer than the panel; entries past SLOT_COUNT are not
        // shown.
        if (entries.size() == SLOT_COUNT)
            break;
        entries.emplace_back(entry ? rt::Value(entry) : rt::Value(nullptr));
    }
    if (listSkill)
        listSkill->setDataSource(rt::Value::array(std::move(entries)));
    // Comes after the new data source, because it judges the slots by the skills they hold now.
    selectFirstSlot();
    // The guide confines touches to the upgrade button, which does nothing without a learnt skill
    // chosen: the player would be held there.
    if (unitIsRole() && !skillKeyPointDone() && canUpgrade())
        leadToFirstSkill();
}

void SkillViewComp::showNothing() {
    if (listSkill)
        listSkill->setDataSource(rt::Value::array());
    // A selection may remain, but with no unit ownsSkill() answers false and the upgrade button
    // does nothing.
    showCostOf(nullptr, 0);
}

void SkillViewComp::selectFirstSlot() {
    if (!listSkill || listSkill->allItems().empty())
        return;
    rt::Ref<SkillIconRender> first = rt::cast<SkillIconRender>(listSkill->allItems().front());
    if (first && first->owned()) {
        first->setSelected(true);
        return;
    }
    // The selection stays where it was; its slot may hold another skill now, marked again with its
    // cost, or none of this unit's, and then nothing is to be upgraded.
    if (canUpgrade())
        selected_->setSelected(true);
    else
        showCostOf(nullptr, 0);
}

bool SkillViewComp::ownsSkill(int skillId) const {
    // Placeholders have no id of their own, so an id of 0 or less is never looked up.
    if (!unit_ || skillId <= 0)
        return false;
    if (const rt::ValueArray* owned = unit_->skills.asArray())
        for (const rt::Value& entry : owned->dense)
            if (rt::Ref<SkillVO> skill = entry.as<SkillVO>(); skill && skill->id == skillId)
                return true;
    return false;
}

void SkillViewComp::onSlotSelected(orvane::CompEvent& event) {
    select(rt::cast<SkillIconRender>(event.data().as<orvane::ListItem>()));
}

void SkillViewComp::select(const rt::Ref<SkillIconRender>& slot) {
    if (!slot)
        return;
    // Kept even for a slot without a skill or record; the cost shown then stays as it was, and
    // canUpgrade() decides whether the slot is any use.
    selected_ = slot;
    if (slot->cData && slot->skill())
        showCost(slot->skill()->level);
}

// The rule is looked up by the present level, while the level shown is the one the upgrade leads
// to: level 4 with a rule shows 5 and the cost of rule 4, and without a rule it shows 4 and the
// cost "0".
void SkillViewComp::showCost(int level) {
    rt::Ref<CSkillUpgradeRuleDBModel> rules =
        orvane::MVCCharge::Instance().fetchModel<CSkillUpgradeRuleDBModel>();
    rt::Ref<CSkillUpgradeRuleVo> rule = rules ? rules->getCSkillUpgradeRuleVo(level) : nullptr;
    // A level without a rule is the top one: it stays, at no cost.
    showCostOf(rule.get(), rule ? level + 1 : level);
}

std::vector<std::pair<std::string, std::string>> SkillViewComp::costItems(const CSkillUpgradeRuleVo& rule) {
    std::vector<std::pair<std::string, std::string>> items;
    if (const rt::ValueArray* list = rule.items.asArray())
        for (const rt::Value& entry : list->dense) {
            const std::string text = entry.toString();
            // Only the first colon separates: "7:3" gives "7" and "3", "7" alone gives "7" and an
            // empty quantity, and "7:3:1" gives "7" and "3:1".
            const std::size_t colon = text.find(COST_SEPARATOR);
            if (colon == std::string::npos)
                items.emplace_back(text, std::string());
            else
                items.emplace_back(text.substr(0, colon), text.substr(colon + 1));
        }
    return items;
}

void SkillViewComp::showCostOf(const CSkillUpgradeRuleVo* rule, int level) {
    if (txtLevel)
        txtLevel->setText(std::to_string(level));
    if (txtGold)
        txtGold->setText(rule ? std::to_string(rule->coins) : NO_COST);
    // Without a rule the list still receives an empty source, so that the items of the skill shown
    // before disappear.
    std::vector<rt::Value> cells;
    if (rule)
        for (const auto& [cid, qty] : costItems(*rule)) {
            rt::Value cell = rt::Value::object();
            cell.set("cid", rt::Value(cid));
            cell.set("qty", rt::Value(qty));
            cells.push_back(std::move(cell));
        }
    if (listUpItems)
        listUpItems->setDataSource(rt::Value::array(std::move(cells)));
}

void SkillViewComp::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() != rt::MouseEvent::CLICK)
        return;
    // bnUpgrade is tested first, because a target that is no display object casts to null and
    // would equal a missing button.
    if (bnUpgrade && dynamic_cast<rt::DisplayObject*>(event.target()) == bnUpgrade.get())
        upgrade();
}

// The order of the tests matters: owned() makes sure that there is a skill before its id is read.
bool SkillViewComp::canUpgrade() const {
    // Only a skill that this unit owns now is asked for: a selection that survived a new unit may
    // stand on a placeholder, an empty slot or a skill of the unit shown before.
    return selected_ && selected_->owned() && ownsSkill(selected_->skill()->id);
}

void SkillViewComp::upgrade() {
    if (!canUpgrade())
        return;
    // Only the id is sent; the slot and the cost stay as they are until onUpgradeResult() brings
    // the new skill.
    auto request = rt::make<IntVO>();
    request->value = selected_->skill()->id;
    if (rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchModel<MainModel>())
        main->requestUpgradeSkill(request);
    // The key point is saved as soon as the request is made, without waiting for the answer, and
    // only while it is still open.
    if (unitIsRole() && !skillKeyPointDone())
        saveSkillKeyPoint();
}

void SkillViewComp::onUpgradeResult(const rt::Ref<SkillVO>& skill) {
    if (!selected_ || !skill)
        return;
    selected_->setData(rt::Value(skill));
    // Asked for here because the slot plays the clip by itself only when a placeholder turns
    // owned, and a rise from level 4 to 5 is no such change.
    selected_->playUpgradeMC();
    // The answer holds the level just reached, so a skill now at level 5 shows the cost of going
    // to 6.
    showCost(skill->level);
}

bool SkillViewComp::unitIsRole() const {
    // The unit's kind alone decides; a cunitId equal to ROLE_KIND_ABOVE does not count as the
    // role, and neither does a missing unit.
    return unit_ && unit_->cunitId > ROLE_KIND_ABOVE;
}

bool SkillViewComp::skillKeyPointDone() const {
    rt::Ref<RookieGuideModel> guide = orvane::MVCCharge::Instance().fetchModel<RookieGuideModel>();
    // Without a guide model the point counts as done, so the panel neither starts the guide nor
    // saves anything.
    return !guide || guide->isGuideKLeyPointCompleted(SKILL_KEY_POINT);
}

void SkillViewComp::leadToFirstSkill() {
    sendCommand<ActiveGuideCommand>(std::string(GUIDE_STEP));
}

void SkillViewComp::saveSkillKeyPoint() {
    sendCommand<SaveGuideKeyPointsCommand>(rt::Value(SKILL_KEY_POINT));
}

void SkillViewComp::_releaseSkin() {
    if (listSkill) {
        // The listener goes before the list is disposed of, so that no selection event can reach
        // this component while the list is taken apart.
        listSkill->removeEventListener(orvane::CompEvent::ITEM_SELECTED,
                                       rt::listener(this, &SkillViewComp::onSlotSelected));
        listSkill->dispose();
    }
    if (listUpItems)
        listUpItems->dispose();
    // The selection is a slot of the list just disposed of, and keeping it would hold that slot
    // beyond its list.
    selected_ = nullptr;
    unit_ = nullptr;
    BaseComponent::_releaseSkin();
}

void SkillViewComp::dispose() {
    selected_ = nullptr;
    unit_ = nullptr;
    BaseComponent::dispose();
}

} // namespace game
