/*
 * Lists the account's roles by class slot and sends the start and delete requests for the selected
 * one. Each show runs updateRolesData, which lays the roles out with slotsOf and then lets
 * selectRole pick one; a selection comes back as ITEM_SELECTED and fills the portrait, name and
 * level. The selection in listRoles is the only record of the current role, so start and delete
 * read it through selectedRole. With no roles the window makes itself invisible and hands over to
 * role creation, which returns through noCreatBack.
 */
#include "game/modules/login/views/RoleChooseWindow.h"

#include <cmath>

#include "game/common/components/QBubbleText.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/utils/TextEscape.h"
#include "game/modules/login/LoginLanguage.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/HeroPortrait.h"
#include "game/modules/login/views/LoginListItems.h"
#include "game/modules/login/views/PortraitSlide.h"
#include "game/modules/login/views/RoleCreatorWindow.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {
constexpr const char* SLOT_RANGE = "0-2";
// Where each class's portrait slides from and to.
constexpr PortraitSlide::Path PORTRAIT_PATHS[] = {{-1067, -164}, {-1143, -260}, {-1338, -327}};
} // namespace

void RoleChooseWindow::declare(rt::Describer<RoleChooseWindow>& d) {
    orvane::inject(d, "roleWin", &RoleChooseWindow::roleWin);
    orvane::inject(d, "loginModel", &RoleChooseWindow::loginModel);
    d.variable("mcRole1", &RoleChooseWindow::mcRole1);
    d.variable("mcRole2", &RoleChooseWindow::mcRole2);
    d.variable("mcRole3", &RoleChooseWindow::mcRole3);
    d.variable("txtName", &RoleChooseWindow::txtName);
    d.variable("txtLevel", &RoleChooseWindow::txtLevel);
    d.variable("listRoles", &RoleChooseWindow::listRoles);
    d.variable("bnStart", &RoleChooseWindow::bnStart);
}

RoleChooseWindow::RoleChooseWindow() {
    setClearOnHide(true);
}

// The portraits are filled and hidden before the listener goes on, so a selection has a prepared
// portrait to reveal.
void RoleChooseWindow::initView() {
    LoginScreenWindow::initView();
    showPortraits();
    listRoles->setInitValue(SLOT_RANGE, orvane::rendererOf<RoleForChoosingItem>(), true);
    listRoles->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                rt::listener(this, &RoleChooseWindow::onItemSelected));
}

// Takes off the listener that initView added, naming the same event and handler. The list is
// tested because it may not be there when this runs.
void RoleChooseWindow::removeListen() {
    if (listRoles)
        listRoles->removeEventListener(orvane::CompEvent::ITEM_SELECTED,
                                       rt::listener(this, &RoleChooseWindow::onItemSelected));
    LoginScreenWindow::removeListen();
}

// Each portrait is filled with the class of its slot, so the array's order must match LoginModel's
// slot order. All start hidden; showPortrait reveals one.
void RoleChooseWindow::showPortraits() {
    const rt::Ref<rt::DisplayObject> portraits[] = {mcRole1, mcRole2, mcRole3};
    for (int i = 0; i < LoginModel::CLASS_COUNT; ++i) {
        HeroPortrait::fill(portraits[i].get(), LoginModel::classOfSlot(i));
        if (portraits[i])
            portraits[i]->setVisible(false);
    }
}

// The slide is stopped before the base lets the view go, so the tween does not go on moving a
// portrait of a released view.
void RoleChooseWindow::releaseView() {
    slide_ = PortraitSlide::stop(slide_);
    LoginScreenWindow::releaseView();
}

void RoleChooseWindow::onShow() {
    LoginScreenWindow::onShow();
    updateRolesData();
}

// The position in the result is the class slot, not the order of the roles: roles of slots 2 and 0
// give [role, null, role]. Roles of an unknown class are left out, and of two with the same class
// the later one stays. The write has no bounds check, so slotOfClass must answer below 3.
rt::Value RoleChooseWindow::slotsOf(const rt::Value& roles) const {
    rt::Value slots = rt::Value::array({nullptr, nullptr, nullptr});
    for (std::size_t i = 0; i < roles.size(); ++i) {
        rt::Ref<RoleVO> role = roles[i].as<RoleVO>();
        int slot = role ? LoginModel::slotOfClass(role->cunitId) : -1;
        if (slot >= 0)
            slots.asArray()->dense[static_cast<std::size_t>(slot)] = roles[i];
    }
    return slots;
}

// Does nothing until the view is built, as the list is needed. The data source is set before
// selectRole, which looks for roles in the list's items.
void RoleChooseWindow::updateRolesData() {
    if (!isViewInited())
        return;
    rt::Value roles = loginModel->roles();
    if (roles.size() == 0) {
        openCreator();
        return;
    }
    listRoles->setDataSource(slotsOf(roles));
    selectRole();
}

// Tries three choices in turn: the role just created, the account's default role, then the first
// filled slot. With slots [null, A, B] and B as default, index 2 is selected; with no matching
// default, index 1.
void RoleChooseWindow::selectRole() {
    const std::vector<rt::Ref<orvane::ListItem>>& items = listRoles->allItems();
    // Answers null for an index past the items, an item of another type or an empty slot, so the
    // loops below need no further tests.
    auto roleAt = [&](std::size_t i) {
        auto* item = i < items.size() ? dynamic_cast<RoleForChoosingItem*>(items[i].get()) : nullptr;
        return item ? item->role() : nullptr;
    };
    // A class id of 0 means that no role was just created.
    int created = loginModel->newRoleCUnitID();
    int slot = created > 0 ? LoginModel::slotOfClass(created) : -1;
    if (slot >= 0 && roleAt(static_cast<std::size_t>(slot))) {
        static_cast<RoleForChoosingItem&>(*items[static_cast<std::size_t>(slot)]).showCreatedEffect();
        listRoles->setSelectedIndex(slot);
        // Clearing the id makes the effect play once. If the new role is not in its slot yet, this
        // point is not reached and the id waits for the next update.
        loginModel->setNewRoleCUnitID(0);
        return;
    }
    const rt::Ref<LoginResultVO>& login = loginModel->loginResult();
    // Without a login result the default id is 0, and the search normally falls through to the
    // first filled slot.
    int defaultRole = login && login->userVO ? login->userVO->defaultRoleId : 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (rt::Ref<RoleVO> role = roleAt(i); role && role->roleId == defaultRole) {
            listRoles->setSelectedIndex(static_cast<int>(i));
            return;
        }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (roleAt(i)) {
            listRoles->setSelectedIndex(static_cast<int>(i));
            return;
        }
}

// Null covers three cases alike: no list, nothing selected and an empty slot.
rt::Ref<RoleVO> RoleChooseWindow::selectedRole() const {
    auto* item = listRoles ? dynamic_cast<RoleForChoosingItem*>(listRoles->selection()) : nullptr;
    return item ? item->role() : nullptr;
}

// Without a role the portrait, name and level stay as they were.
void RoleChooseWindow::onItemSelected(orvane::CompEvent&) {
    rt::Ref<RoleVO> role = selectedRole();
    if (!role)
        return;
    showPortrait(role->cunitId);
    txtName->setText(role->name);
    txtLevel->setText(LEVEL_PREFIX + std::to_string(role->level));
}

// An unknown class gives slot -1, which must not index PORTRAIT_PATHS. An empty path stands in for
// it, and PortraitSlide::show then hides all portraits and answers null.
void RoleChooseWindow::showPortrait(int cunitId) {
    int slot = LoginModel::slotOfClass(cunitId);
    const rt::Ref<rt::DisplayObject> portraits[] = {mcRole1, mcRole2, mcRole3};
    slide_ = PortraitSlide::show(portraits, slot, slot >= 0 ? PORTRAIT_PATHS[slot] : PortraitSlide::Path{},
                                 SLIDE_SECONDS, slide_);
}

// Start is one known button and is compared by pointer. Create is matched by name because each
// slot carries its own mcCreate, and no single member could stand for them all.
void RoleChooseWindow::onClick(rt::MouseEvent& event) {
    LoginScreenWindow::onClick(event);
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!isViewInited() || !target)
        return;
    if (target == bnStart.get())
        start();
    else if (target->name() == DELETE_BUTTON)
        askDelete();
    else if (target->name() == CREATE_BUTTON)
        openCreator();
}

// Unlike askDelete, which leaves silently, a start without a role tells the player why nothing
// happens.
void RoleChooseWindow::start() {
    rt::Ref<RoleVO> role = selectedRole();
    if (!role) {
        QBubbleText::createSimple(Language::getDisplayText(LoginLanguage::NO_ROLE_SELECTED));
        return;
    }
    loginModel->requestStartGame(role);
}

void RoleChooseWindow::askDelete() {
    rt::Ref<RoleVO> role = selectedRole();
    if (!role)
        return;
    // The name is the player's own text and goes into the box's markup as plain characters.
    std::string name = TextEscape::forMarkup(role->name);
    std::string title =
        "<font color='#FF0000'>" + Language::getDisplayText(LangKeyWords::IMPORTANT) + "</font>";
    // The request is not sent here: the box's answer comes later through onDeleteAnswer.
    orvane::MsgBox::ask(Language::getDisplayText(LoginLanguage::ASK_DELETE, {name}), title, "",
                        orvane::MsgBoxCallback::of(this, &RoleChooseWindow::onDeleteAnswer));
}

// The role is read from the selection when the answer arrives, and if there is none no request
// goes out. Any button but YES leaves the role alone.
void RoleChooseWindow::onDeleteAnswer(orvane::MsgBoxEvent& event) {
    if (event.button() != orvane::MsgBox::YES)
        return;
    if (rt::Ref<RoleVO> role = selectedRole())
        loginModel->requestDeleteRole(role);
}

// The list is only made invisible, without calling hide(), so noCreatBack can bring it back with
// setVisible alone.
void RoleChooseWindow::openCreator() {
    setVisible(false);
    roleWin->show(true);
}

// Role creation calls this whenever it hides. If the list's view is not built, only the visibility
// is restored.
void RoleChooseWindow::noCreatBack() {
    if (isViewInited())
        listRoles->setSelectedIndex(0);
    setVisible(true);
}

} // namespace game
