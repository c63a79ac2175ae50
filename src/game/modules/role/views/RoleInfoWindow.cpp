/*
 * Fills the own role's info window from MainModel and the experience rule table. Each show runs
 * updateUI(), which renews the level, stats, experience and worn equipment but sets the identity
 * (picture, name, description) only once. The m_identityShown flag guards that single step,
 * because choosing the class picture discards the others. The experience bar is made in initView()
 * and dropped in releaseView(), so code that uses it checks for null.
 */
#include "game/modules/role/views/RoleInfoWindow.h"

#include "game/common/language/Language.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RoleInfoWindow::declare(rt::Describer<RoleInfoWindow>& d) {
    d.variable("mcWarrior", &RoleInfoWindow::mcWarrior);
    d.variable("mcFashi", &RoleInfoWindow::mcFashi);
    d.variable("mcMonk", &RoleInfoWindow::mcMonk);
    d.variable("txtName", &RoleInfoWindow::txtName);
    d.variable("txtDesc", &RoleInfoWindow::txtDesc);
    d.variable("txtLevel", &RoleInfoWindow::txtLevel);
    d.variable("txtAttP", &RoleInfoWindow::txtAttP);
    d.variable("txtHP", &RoleInfoWindow::txtHP);
    d.variable("txtDefense", &RoleInfoWindow::txtDefense);
    d.variable("txtAgility", &RoleInfoWindow::txtAgility);
    d.variable("txtCrit", &RoleInfoWindow::txtCrit);
    d.variable("txtPrg", &RoleInfoWindow::txtPrg);
    d.variable("mcPrgBar", &RoleInfoWindow::mcPrgBar);
    d.variable("bnQuitWindow", &RoleInfoWindow::bnQuitWindow);
    d.variable("ldWeapon", &RoleInfoWindow::ldWeapon);
    d.variable("ldHead", &RoleInfoWindow::ldHead);
    d.variable("ldChest", &RoleInfoWindow::ldChest);
    d.variable("ldWrist", &RoleInfoWindow::ldWrist);
    d.variable("ldWaist", &RoleInfoWindow::ldWaist);
    d.variable("ldFeet", &RoleInfoWindow::ldFeet);
    d.variable("ldSuit", &RoleInfoWindow::ldSuit);
    orvane::inject(d, "mainModel", &RoleInfoWindow::mainModel);
    orvane::inject(d, "croleEXPRuleDB", &RoleInfoWindow::croleEXPRuleDB);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows.
RoleInfoWindow::RoleInfoWindow() : GWindow(true, true, true, false, false, true) {}

void RoleInfoWindow::initView() {
    GWindow::initView();
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    // The bar is built over the skin's mcPrgBar, so it can be made only once the view's parts
    // exist.
    m_bar = rt::make<ExpBarView>(mcPrgBar, BAR_OFFSET, BAR_WIDTH, BAR_HEIGHT);
}

void RoleInfoWindow::onShow() {
    GWindow::onShow();
    updateUI();
}

void RoleInfoWindow::updateUI() {
    rt::Ref<MainModel> model = mainModel.lock();
    rt::Ref<RoleVO> role = model ? model->currentRoleVO() : nullptr;
    // Without a role the window keeps what it showed before, and the identity step stays open for
    // a later call.
    if (!role)
        return;
    if (!m_identityShown)
        showIdentity(*role);
    if (txtLevel)
        txtLevel->setText(std::to_string(role->level));
    showStats(*role);
    showExperience(*role);
    // The slots are filled again at each update, so equipment changed between two shows appears.
    RoleViewParts::showWorn(slots(), *role);
}

// The class, the name and the description stay what they were at the first show until a reset.
void RoleInfoWindow::showIdentity(const RoleVO& role) {
    m_identityShown = true;
    keepClassPicture(role);
    if (txtName)
        txtName->setText(role.name);
    rt::Ref<MainModel> model = mainModel.lock();
    // The description comes from the role's unit record, not from the role, and stays untouched
    // when that record is absent.
    if (txtDesc && model && model->roleCUnitVO())
        txtDesc->setText(Language::getDisplayText(model->roleCUnitVO()->description_lang_id));
}

// Cuts the skin's three class pictures down to the one that fits the role's unit. The others leave
// the display list and their references are cleared, so the choice cannot be repeated for another
// class on the same view. If classPicture() finds no match and gives null, all three are removed.
void RoleInfoWindow::keepClassPicture(const RoleVO& role) {
    rt::DisplayObject* kept =
        RoleViewParts::classPicture(role.cunitId, mcWarrior.get(), mcFashi.get(), mcMonk.get());
    for (rt::Ref<rt::DisplayObject>* picture : {&mcWarrior, &mcFashi, &mcMonk}) {
        if (!*picture || picture->get() == kept)
            continue;
        // Detaching must come before the reference is cleared, as the holder is reached through
        // the picture.
        if (rt::DisplayObjectContainer* holder = (*picture)->parent())
            holder->removeChild(**picture);
        *picture = nullptr;
    }
}

void RoleInfoWindow::showStats(const RoleVO& role) {
    // Pairs each field with its value so that one loop does the null check for every stat.
    const std::pair<rt::TextField*, int> stats[] = {{txtAttP.get(), role.attP},
                                                    {txtHP.get(), role.hp},
                                                    {txtDefense.get(), role.defenseP},
                                                    {txtAgility.get(), role.agility},
                                                    {txtCrit.get(), role.crit}};
    for (const auto& [text, value] : stats)
        if (text)
            text->setText(std::to_string(value));
}

void RoleInfoWindow::showExperience(const RoleVO& role) {
    // At the top level there is no next level to count towards, so the bar is full and the rules
    // are not asked.
    if (role.level == role.maxLevel) {
        if (m_bar)
            m_bar->setPercent(ExpBarView::WHOLE);
        if (txtPrg)
            txtPrg->setText(MAX_TEXT);
        return;
    }
    // The count and the bar share this need. With exp 30 and need 120 the text is "30/120" and the
    // bar stands at a quarter of WHOLE; the division runs in double because 30 / 120 in integers
    // would be 0.
    const int need = experienceNeed(role.level);
    // A rule whose need is 0 leaves the bar empty rather than dividing by it.
    if (m_bar)
        m_bar->setPercent(
            need > 0 ? static_cast<int>(static_cast<double>(role.exp) / need * ExpBarView::WHOLE) : 0);
    if (txtPrg)
        txtPrg->setText(std::to_string(role.exp) + "/" + std::to_string(need));
}

// The rules store running totals, so a level's need is its total less that of the level before.
// With totals of 100 for level 1 and 250 for level 2, level 1 needs 100 and level 2 needs 250 -
// 100 = 150. Level 1 has no predecessor and takes its total as it is. A missing table gives 0.
int RoleInfoWindow::experienceNeed(int level) const {
    rt::Ref<CRoleExperienceLevelRuleDBModel> rules = croleEXPRuleDB.lock();
    if (!rules)
        return 0;
    auto cumulative = [&rules](int at) {
        rt::Ref<CRoleExperienceLevelRuleVo> rule = rules->getCRoleExperienceLevelRuleVo(at);
        return rule ? rule->maxExperience : 0;
    };
    return level <= 1 ? cumulative(1) : cumulative(level) - cumulative(level - 1);
}

RoleViewParts::Slots RoleInfoWindow::slots() const {
    // The order is fixed by RoleViewParts::Slots, and the pointers are borrowed from the Ref
    // fields, null where the skin lacks a slot.
    return {ldWeapon.get(), ldHead.get(), ldChest.get(), ldWrist.get(),
            ldWaist.get(),  ldFeet.get(), ldSuit.get()};
}

void RoleInfoWindow::releaseView() {
    // The slots are disposed before the base class releases the view, while their references still
    // lead to them.
    RoleViewParts::disposeAll(slots());
    if (m_bar)
        m_bar->dispose();
    m_bar = nullptr;
    // Clearing the flag lets the next updateUI() set the picture, name and description again.
    m_identityShown = false;
    GWindow::releaseView();
}

} // namespace game
