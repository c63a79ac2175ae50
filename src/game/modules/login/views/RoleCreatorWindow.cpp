/*
 * Lets the player pick a class card and a name, and sends the creation request once refusalOf
 * finds no objection. initView builds the cards and suggests a name; each show then marks the
 * owned classes and selects a card, and the selection flows through onCardSelected into showClass.
 * selectedClass_ carries the choice from there to create(), with 0 meaning none. Every way out
 * passes through hide(), which returns the player to the role list.
 */
#include "game/modules/login/views/RoleCreatorWindow.h"

#include <cmath>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/login/LoginLanguage.h"
#include "game/modules/login/commands/LoginCommands.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/HeroPortrait.h"
#include "game/modules/login/views/LoginListItems.h"
#include "game/modules/login/views/PortraitSlide.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/Declare.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {
constexpr const char* CARD_RANGE = "0-2";
constexpr double SLIDE_SECONDS = 0.5;
// Indexed by card, like CLASS_NAMES and CLASS_RATINGS in showClass, so all three must keep the
// same class order.
constexpr PortraitSlide::Path CREATOR_PORTRAIT_PATHS[] = {{-1067, -219}, {-1143, -327}, {-1338, -377}};
// The card chosen at first when the first two classes are owned already.
constexpr int LAST_CARD = 2;

// Empty pieces are dropped: "a||b" split at "|" gives "a" and "b", and an empty text gives no
// names. The separator must not be empty, or start would never advance and the loop would not end.
std::vector<std::string> splitNames(const std::string& text, const std::string& separator) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            names.push_back(text.substr(start, end - start));
        // After the last piece this steps past the end of the text, which is what ends the loop.
        start = end + separator.size();
    }
    return names;
}
} // namespace

void RoleCreatorWindow::declare(rt::Describer<RoleCreatorWindow>& d) {
    orvane::inject(d, "loginModel", &RoleCreatorWindow::loginModel);
    orvane::inject(d, "chooseWin", &RoleCreatorWindow::chooseWin);
    orvane::inject(d, "cunitDB", &RoleCreatorWindow::cunitDB);
    d.variable("txtName", &RoleCreatorWindow::txtName);
    d.variable("txtRoleName", &RoleCreatorWindow::txtRoleName);
    d.variable("txtDesc", &RoleCreatorWindow::txtDesc);
    d.variable("bnRandom", &RoleCreatorWindow::bnRandom);
    d.variable("bnOK", &RoleCreatorWindow::bnOK);
    d.variable("bnCancel", &RoleCreatorWindow::bnCancel);
    d.variable("listRoles", &RoleCreatorWindow::listRoles);
    d.variable("mcRole1", &RoleCreatorWindow::mcRole1);
    d.variable("mcRole2", &RoleCreatorWindow::mcRole2);
    d.variable("mcRole3", &RoleCreatorWindow::mcRole3);
    d.variable("mcAttack", &RoleCreatorWindow::mcAttack);
    d.variable("mcHP", &RoleCreatorWindow::mcHP);
    d.variable("mcDefence", &RoleCreatorWindow::mcDefence);
    d.variable("mcAgility", &RoleCreatorWindow::mcAgility);
    d.variable("mcCrit", &RoleCreatorWindow::mcCrit);
}

// Answers 0 when the name and class are acceptable, otherwise the language id of the reason, which
// create() shows as it is. The first failing test decides, so an empty name for a taken class
// reports the empty name.
int RoleCreatorWindow::refusalOf(const std::string& name, int cunitId, const rt::Value& roles) {
    if (orvane::Util::trimString(name).empty())
        return LoginLanguage::NAME_EMPTY;
    // A forbidden text counts anywhere within the name, not only as the whole of it.
    for (const char* place : FORBIDDEN_NAMES)
        if (name.find(place) != std::string::npos)
            return LoginLanguage::NAME_FORBIDDEN;
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (rt::Ref<RoleVO> role = roles[i].as<RoleVO>(); role && role->cunitId == cunitId)
            return LoginLanguage::CLASS_TAKEN;
    return 0;
}

RoleCreatorWindow::RoleCreatorWindow() {
    setClearOnHide(true);
}

// The listener goes on before the data and the first selection, so that an event raised by that
// selection reaches onCardSelected. The data 0, 1, 2 are the card indices that showClass later
// receives.
void RoleCreatorWindow::initView() {
    LoginScreenWindow::initView();
    showPortraits();
    randomNames_ = splitNames(Language::getDisplayText(LoginLanguage::RANDOM_NAMES), NAME_SEPARATOR);
    listRoles->setInitValue(CARD_RANGE, orvane::rendererOf<LoginRoleItem>());
    listRoles->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                rt::listener(this, &RoleCreatorWindow::onCardSelected));
    listRoles->setDataSource(rt::Value::array({0, 1, 2}));
    listRoles->setSelectedIndex(0);
    randomName();
}

// Fills the portraits in slot order and hides them until showClass chooses one.
void RoleCreatorWindow::showPortraits() {
    const rt::Ref<rt::DisplayObject> portraits[] = {mcRole1, mcRole2, mcRole3};
    for (int i = 0; i < LoginModel::CLASS_COUNT; ++i) {
        HeroPortrait::fill(portraits[i].get(), LoginModel::classOfSlot(i));
        if (portraits[i])
            portraits[i]->setVisible(false);
    }
}

// The listener comes off and the slide stops while the parts are still there, before the base
// releases them. Resetting the class keeps create() from using a choice made in an earlier build.
void RoleCreatorWindow::releaseView() {
    if (listRoles)
        listRoles->removeEventListener(orvane::CompEvent::ITEM_SELECTED,
                                       rt::listener(this, &RoleCreatorWindow::onCardSelected));
    slide_ = PortraitSlide::stop(slide_);
    selectedClass_ = 0;
    LoginScreenWindow::releaseView();
}

void RoleCreatorWindow::onShow() {
    LoginScreenWindow::onShow();
    markOwnedClasses();
}

// Works in three passes whose order matters: clear all flags, mark the owned classes, then look
// for a free card. The last pass reads owned(), so it needs the flags of this show and not those
// of an earlier one.
void RoleCreatorWindow::markOwnedClasses() {
    const std::vector<rt::Ref<orvane::ListItem>>& cards = listRoles->allItems();
    for (const rt::Ref<orvane::ListItem>& card : cards)
        if (auto* item = dynamic_cast<LoginRoleItem*>(card.get()))
            item->showCreatedFlag(false);
    rt::Value roles = loginModel->roles();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        rt::Ref<RoleVO> role = roles[i].as<RoleVO>();
        // A null role or an unknown class gives -1 and marks no card.
        int slot = role ? LoginModel::slotOfClass(role->cunitId) : -1;
        if (slot >= 0 && static_cast<std::size_t>(slot) < cards.size())
            if (auto* item = dynamic_cast<LoginRoleItem*>(cards[static_cast<std::size_t>(slot)].get()))
                item->showCreatedFlag(true);
    }
    int first = LAST_CARD;
    // With card 0 owned and card 1 free the loop stops at 1. The last card is not tested, since it
    // is the answer whenever the loop finds nothing.
    for (int i = 0; i < LAST_CARD && static_cast<std::size_t>(i) < cards.size(); ++i)
        if (auto* item = dynamic_cast<LoginRoleItem*>(cards[static_cast<std::size_t>(i)].get());
            item && !item->owned()) {
            first = i;
            break;
        }
    listRoles->setSelectedIndex(first);
}

// The datum is the card's own index. With nothing selected there is no number to read, and the
// class shown stays.
void RoleCreatorWindow::onCardSelected(orvane::CompEvent&) {
    rt::Value index = listRoles->selectedData();
    if (index.isNumber())
        showClass(index.toInt());
}

void RoleCreatorWindow::showClass(int index) {
    int cunitId = LoginModel::classOfSlot(index);
    // Leaving on class 0 comes before the tables below are indexed, and it keeps the previous
    // choice.
    if (!cunitId)
        return;
    selectedClass_ = cunitId;
    txtRoleName->setText(Language::getDisplayText(LoginLanguage::CLASS_NAMES[index]));
    // A missing table or a class without a row leaves the description empty instead of failing.
    rt::Ref<CUnitVo> unit = cunitDB ? cunitDB->getCUnitVo(cunitId) : nullptr;
    txtDesc->setText(unit ? Language::getDisplayText(unit->description_lang_id) : std::string());
    const Ratings& stars = CLASS_RATINGS[index];
    // Each rating is used directly as the frame to stop at, so a rating must be a frame that the
    // clip has.
    mcAttack->gotoAndStop(stars.attack);
    mcHP->gotoAndStop(stars.hp);
    mcDefence->gotoAndStop(stars.defence);
    mcAgility->gotoAndStop(stars.agility);
    mcCrit->gotoAndStop(stars.crit);
    const rt::Ref<rt::DisplayObject> portraits[] = {mcRole1, mcRole2, mcRole3};
    slide_ = PortraitSlide::show(portraits, index, CREATOR_PORTRAIT_PATHS[index], SLIDE_SECONDS, slide_);
}

// With 4 names and a random value of 0.6, floor(2.4) picks index 2. The min keeps the index inside
// the list even if the random value were 1. Without names the field keeps its text.
void RoleCreatorWindow::randomName() {
    if (randomNames_.empty())
        return;
    auto count = static_cast<double>(randomNames_.size());
    auto index = static_cast<std::size_t>(std::floor(rt::Host::current().random() * count));
    txtName->setText(randomNames_[std::min(index, randomNames_.size() - 1)]);
}

void RoleCreatorWindow::onClick(rt::MouseEvent& event) {
    LoginScreenWindow::onClick(event);
    rt::EventDispatcher* target = event.target();
    if (!isViewInited() || !target)
        return;
    if (target == bnOK.get())
        create();
    else if (target == bnCancel.get())
        cancel();
    else if (target == bnRandom.get())
        randomName();
}

// No request goes out until a class is chosen. The roles are read from the model at this moment,
// so the check for a taken class uses its present list.
void RoleCreatorWindow::create() {
    if (!selectedClass_)
        return;
    std::string name = txtName->text();
    if (int refusal = refusalOf(name, selectedClass_, loginModel->roles())) {
        // The empty name and the taken class title their alert with their own text.
        int title = refusal == LoginLanguage::NAME_FORBIDDEN ? LangKeyWords::IMPORTANT : refusal;
        orvane::MsgBox::alert(Language::getDisplayText(refusal), Language::getDisplayText(title));
        return;
    }
    auto record = rt::make<CreateRoleVO>();
    record->name = name;
    record->unitId = selectedClass_;
    loginModel->requestCreateRole(record);
}

// An account without roles cannot leave, because the role list would have nothing to show and
// would open this window again on its next update.
void RoleCreatorWindow::cancel() {
    if (loginModel->roles().size() == 0) {
        orvane::MsgBox::alert(Language::getDisplayText(LoginLanguage::MUST_CREATE),
                              Language::getDisplayText(LangKeyWords::IMPORTANT));
        return;
    }
    hide();
}

// The list is made visible before this window closes. It is held weakly, so it may be gone, and
// the window then just closes.
void RoleCreatorWindow::hide() {
    if (rt::Ref<RoleChooseWindow> list = chooseWin.lock())
        list->noCreatBack();
    LoginScreenWindow::hide();
}

// Hiding comes first because noCreatBack selects slot 0 on the way; a refresh sent afterwards can
// make its own selection without that one replacing it.
void RoleCreatorWindow::createSuccess() {
    hide();
    sendCommand<RefreshRolesDataCommond>();
}

} // namespace game
