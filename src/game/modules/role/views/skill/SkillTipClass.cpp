/*
 * Turns the SkillVO that a slot sets as its tip data into two texts, a name with the level and a
 * description with numbers. updateUI() looks up the static record by cid and leaves the wording to
 * nameText() and descriptionText(), which are static and work from their arguments, the language
 * texts and Calculator alone.
 */
#include "game/modules/role/views/skill/SkillTipClass.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/Calculator.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

/// The values of a description are worked out without the unit's attack.
constexpr int NO_ATTACK = 0;
constexpr const char* COLON = "：";
constexpr const char* LIST_SEPARATOR = "、";

// Whole values lose their decimals, so 12.0 gives "12". Others use the stream's default of six
// significant digits: 12.5 gives "12.5" and 1234.567 gives "1234.57".
std::string numberText(double value) {
    if (std::floor(value) == value)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    if (std::size_t at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
}

} // namespace

void SkillTipClass::declare(rt::Describer<SkillTipClass>& d) {
    d.variable("txtName", &SkillTipClass::txtName);
    d.variable("txtDesc", &SkillTipClass::txtDesc);
}

SkillTipClass::SkillTipClass() : GTip(LAYOUT) {}

// The delay is ignored; without a skin there is nothing to show or place yet.
void SkillTipClass::setDelayShow(int) {
    if (!skin())
        return;
    setVisible(true);
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
}

void SkillTipClass::updateUI() {
    GTip::updateUI();
    rt::Ref<SkillVO> skill = content().as<SkillVO>();
    rt::Ref<CSkillDBModel> table = orvane::MVCCharge::Instance().fetchModel<CSkillDBModel>();
    rt::Ref<CSkillVo> record = skill && table ? table->getCSkillVo(skill->cid) : nullptr;
    // Without a skill or record both texts are emptied, so that nothing of an earlier skill stays
    // in the tip.
    if (txtName)
        txtName->setText(record ? nameText(*record, *skill) : std::string());
    if (txtDesc)
        txtDesc->setText(record ? descriptionText(*record, *skill) : std::string());
}

std::string SkillTipClass::nameText(const CSkillVo& record, const SkillVO& skill) {
    return Language::getDisplayText(record.name_lang_id) + "\n" + Language::getDisplayText(LANG_LEVEL) +
           COLON + std::to_string(skill.level);
}

std::string SkillTipClass::descriptionText(const CSkillVo& record, const SkillVO& skill) {
    std::string text = Language::getDisplayText(record.description_lang_id);
    // A description without the first marker has no numbers to work in, and gets no next-level
    // line either.
    if (text.find(FIRST_VALUE) == std::string::npos)
        return text;
    std::vector<double> now = Calculator::calcSkillActiveValue(NO_ATTACK, skill.cid, skill.level);
    std::vector<double> next = Calculator::calcSkillActiveValue(NO_ATTACK, skill.cid, skill.level + 1);
    if (now.empty() || next.empty())
        return text;
    const std::string nextLine = "\n" + Language::getDisplayText(LANG_NEXT_LEVEL) + COLON;
    // Two values are used only if both levels give them. With "$hp0$ to $hp1$", 10 and 20 now and
    // 12.5 and 24 next, the result is "10 to 20", a line break, the next-level label, the colon
    // and "12.5、24".
    if (now.size() >= 2 && next.size() >= 2) {
        replaceFirst(text, FIRST_VALUE, numberText(now[0]));
        replaceFirst(text, SECOND_VALUE, numberText(now[1]));
        return text + nextLine + numberText(next[0]) + LIST_SEPARATOR + numberText(next[1]);
    }
    replaceFirst(text, FIRST_VALUE, numberText(now[0]));
    return text + nextLine + numberText(next[0]);
}

} // namespace game
