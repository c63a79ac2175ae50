/*
 * Loading runs as a chain: setting up the skin raises the cover and starts the map, and the
 * finished map creates the role, then its camera, and asks the city model for the online users.
 * Their list comes back through the binding to createOtherRoles(). m_vtUnits lists the units now
 * on the map, while m_primaryRole holds the player's role apart from it, so that hiding can empty
 * the list and showing can put the role back. m_bVisible also governs late arrivals: a role
 * created while the city is hidden is stopped, and a list of players is dropped.
 */
#include "game/modules/city/views/PrimaryCity.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/commands/SwitchMainMenusCommand.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/common/vo/WindowVO.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/assets/vo/LoadingVO.h"
#include "game/modules/city/models/CityModel.h"
#include "game/modules/city/views/CityOtherRole.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/role/RoleModule.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/load/ErrorEvent.h"

namespace game {
void PrimaryCity::declare(rt::Describer<PrimaryCity>& d) {
    orvane::inject(d, "mainModel", &PrimaryCity::mainModel);
    orvane::inject(d, "cityModel", &PrimaryCity::cityModel);
    d.variable("directionHandle", &PrimaryCity::directionHandle);
    d.variable("mcShowUserInfo", &PrimaryCity::mcShowUserInfo);
    orvane::binding<CityModel>(d, "otherRoles", "createOtherRoles", &PrimaryCity::createOtherRoles);
}

void PrimaryCity::_initSkin() {
    BaseComponent::_initSkin();
    // The whole screen takes taps, so that a tap on empty ground closes the bubble and a touch
    // anywhere in the stick's corner takes the stick.
    if (auto* surface = dynamic_cast<rt::Sprite*>(skin())) {
        // Alpha 0 keeps the fill invisible; the rectangle only gives the sprite an area that can
        // be hit.
        surface->graphics().beginFill(0, 0);
        surface->graphics().drawRect(0, 0, Platform::WIDTH(), Platform::HEIGHT());
        surface->graphics().endFill();
    }
    // The cover record stands at 0 of 1 and is not advanced here; hideCover() ends it by sending
    // the same command with null.
    auto cover = rt::make<LoadingVO>();
    cover->loaded = 0;
    cover->total = 1;
    cover->url = COVER_URL;
    cover->type = std::string(LoadingType::COVER_WAITING);
    sendCommand<ShowLoadingCommand>(rt::Value(cover));
    loadMap();
    if (mcShowUserInfo)
        mcShowUserInfo->hide();
    // This listener sits on a shared dispatcher, so _releaseSkin() has to take it off again.
    orvane::OrvaneFactory::GBC().addEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                  rt::listener(this, &PrimaryCity::onSwitchMainMenus));
}

// Also serves as the retry after a failed load. It overwrites mapField_, so the old field must
// have gone through dropMapField() first.
void PrimaryCity::loadMap() {
    mapField_ = rt::make<CityMapField>(CityMapField::CITY_PICTURES);
    // Both outcomes are listened for before init(), so that one reported during that call is not
    // missed.
    mapField_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &PrimaryCity::onMapComplete));
    mapField_->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &PrimaryCity::onMapFailed));
    mapField_->init(CityMapField::CITY_MAP);
    // Index 0 puts the map beneath the skin's other children, the joystick and the bubble among
    // them.
    skin()->addChildAt(mapField_, 0);
}

void PrimaryCity::onMapComplete(rt::Event&) {
    mapField_->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &PrimaryCity::onMapComplete));
    mapField_->removeEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &PrimaryCity::onMapFailed));
    // The role comes before the camera step below, because createPrimaryRole() also makes the
    // camera that follows it.
    createPrimaryRole();
    _callLater(orvane::handler(this, &PrimaryCity::hideCover));
    // The joystick throws on a second setInitValue(). A failed load never reaches this call, so a
    // retry can still make it.
    if (directionHandle)
        directionHandle->setInitValue(rt::Ref<rt::DisplayObjectContainer>(skin()));
    // There is no camera when createPrimaryRole() found no role.
    if (m_cameraMap)
        m_cameraMap->start();
    if (rt::Ref<CityModel> model = cityModel.lock())
        model->requestOnlineUsers();
}

void PrimaryCity::onMapFailed(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    std::string reason = error ? error->text() : event.describe();
    // The cover must not stay up over a city that will never come: the player is told, and may
    // try again.
    hideCover();
    // The file name is read before dropMapField() clears the field; the map's own name stands in
    // when no loading file is known.
    std::string file = mapField_ && !mapField_->loadingFile().empty() ? mapField_->loadingFile()
                                                                      : std::string(CityMapField::CITY_MAP);
    dropMapField();
    // The notice may outlive the city, so the retry holds it weakly. It does nothing if the city
    // or its skin is gone, or if a map field already exists.
    rt::Weak<PrimaryCity> self(this);
    LoadFailureNotice::show(file, reason, [self] {
        rt::Ref<PrimaryCity> city = self.lock();
        if (city && city->skin() && !city->mapField_)
            city->loadMap();
    });
}

void PrimaryCity::dropMapField() {
    if (!mapField_)
        return;
    mapField_->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &PrimaryCity::onMapComplete));
    mapField_->removeEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &PrimaryCity::onMapFailed));
    if (rt::DisplayObjectContainer* parent = mapField_->parent())
        parent->removeChild(*mapField_);
    mapField_->dispose();
    // Null is the sign for "no map": the retry, canMoveTo(), the size getters and sortStep() all
    // test it.
    mapField_ = nullptr;
}

void PrimaryCity::hideCover() {
    sendCommand<ShowLoadingCommand>(nullptr);
}

void PrimaryCity::createPrimaryRole() {
    m_vtUnits.clear();
    rt::Ref<MainModel> model = mainModel.lock();
    if (!model || !model->roleCUnitVO() || !model->currentRoleVO()) {
        rt::log("PrimaryCity: no role to walk the city with");
        return;
    }
    m_primaryRole = rt::make<CityPrimaryRole>(model->roleCUnitVO(), model->currentRoleVO(), this);
    m_primaryRole->setX(ROLE_START_X);
    m_primaryRole->setY(ROLE_START_Y);
    mapField_->addUnit(m_primaryRole);
    m_vtUnits.push_back(m_primaryRole);
    // The city was hidden while the map loaded: the role is placed but stands still until show()
    // starts it.
    if (!m_bVisible)
        m_primaryRole->stopAction();
    createCamera();
}

// Needs both the map field and the role. With a screen 960 wide and a map 2000 wide the range
// arguments are -1040 and 1040; at x = -1040 the map's right edge meets the screen's right edge,
// since -1040 + 2000 = 960.
void PrimaryCity::createCamera() {
    int width = Platform::WIDTH();
    int mapWidth = mapField_->mapWidth();
    // The free band is a line at the screen's middle.
    m_cameraMap = GCamera::acrossScreen(mapField_, GCamera::band(Platform::WIDTH_HALF(), 0),
                                        GCamera::across(width - mapWidth, mapWidth - width));
    m_cameraMap->setTarget(m_primaryRole);
}

void PrimaryCity::show() {
    // Set before the skin is checked, so that a call made without a skin is still remembered.
    m_bVisible = true;
    if (!skin())
        return;
    setVisible(true);
    ExclusiveLayer::add(rt::Ref<rt::DisplayObject>(skin()));
    if (m_primaryRole && mapField_) {
        // hide() emptied both the list and the map, so the role is entered in each again. The
        // other players are not restored here; they come with the next answer.
        m_vtUnits.assign(1, m_primaryRole);
        mapField_->addUnit(m_primaryRole);
        m_primaryRole->startAction();
    }
    if (m_cameraMap && m_cameraMap->target())
        m_cameraMap->start();
    startSorting();
}

void PrimaryCity::hide() {
    stopSorting();
    m_bVisible = false;
    if (!skin())
        return;
    setVisible(false);
    // The players are disposed while the list still names them; clearing it first would lose them
    // undisposed. The role is only stopped, to be used again by show().
    disposeOtherUnits();
    m_vtUnits.clear();
    if (mapField_)
        mapField_->clearAllUnits();
    if (m_primaryRole)
        m_primaryRole->stopAction();
    if (m_cameraMap)
        m_cameraMap->stop();
    ExclusiveLayer::remove(*skin());
    if (mcShowUserInfo)
        mcShowUserInfo->hide();
}

// Leaves the list and the map as they are; hide() clears both right after.
void PrimaryCity::disposeOtherUnits() {
    for (const rt::Ref<CityUnit>& unit : m_vtUnits)
        if (unit != m_primaryRole)
            unit->dispose();
}

// Needs a map field, which createOtherRoles() checks before calling. The players are copied out
// first, so that removing and disposing them does not happen while m_vtUnits is being walked.
void PrimaryCity::removeOtherUnits() {
    std::vector<rt::Ref<CityUnit>> others;
    for (const rt::Ref<CityUnit>& unit : m_vtUnits)
        if (unit != m_primaryRole)
            others.push_back(unit);
    for (const rt::Ref<CityUnit>& unit : others) {
        mapField_->removeUnit(*unit);
        unit->dispose();
    }
    std::erase_if(m_vtUnits, [this](const rt::Ref<CityUnit>& unit) { return unit != m_primaryRole; });
}

// The linked windows are counted when the deferred check runs, not when the event arrives.
void PrimaryCity::readyToSwitch() {
    if (!skin())
        return;
    _callLater(orvane::handler(this, &PrimaryCity::switchNow));
}

void PrimaryCity::onSwitchMainMenus(rt::Event&) {
    readyToSwitch();
}

// Acts only when the window count and m_bVisible disagree, so repeated events neither hide twice
// nor ask for players again. Showing needs a new request because hide() disposed the earlier
// players.
void PrimaryCity::switchNow() {
    bool linked = GWindow::linkedCityCounts() > 0;
    if (linked && m_bVisible) {
        hide();
    } else if (!linked && !m_bVisible) {
        show();
        if (rt::Ref<CityModel> model = cityModel.lock())
            model->requestOnlineUsers();
    }
}

// On a map 2000 wide, 1 and 1999 pass while 0 and 2000 do not. Without a map field no x passes.
bool PrimaryCity::canMoveTo(int x) const {
    return mapField_ && x > 0 && x < mapField_->mapWidth();
}

int PrimaryCity::mapHeight() const {
    return mapField_ ? mapField_->mapHeight() : BaseMapField::MAP_HEIGHT;
}

int PrimaryCity::mapWidth() const {
    return mapField_ ? mapField_->mapWidth() : 0;
}

void PrimaryCity::createOtherRoles(std::vector<rt::Ref<RoleAndBeastsVO>> list) {
    rt::Ref<MainModel> model = mainModel.lock();
    // An answer that arrives while the city is hidden is dropped; switchNow() asks again when it
    // shows the city.
    if (!m_bVisible || !model || !mapField_ || !mapField_->unitsContainer())
        return;
    // Each answer names everyone online: it replaces the players of the one before, which an ask
    // answered while an earlier answer still stands would otherwise add to.
    removeOtherUnits();
    rt::Host& host = rt::Host::current();
    for (const rt::Ref<RoleAndBeastsVO>& record : list) {
        // A record that is null, has no role or names a unit the model cannot supply is skipped,
        // and the rest are still placed.
        rt::Ref<CUnitVo> unitClass =
            record && record->role ? model->getCUnitVO(record->role->cunitId) : nullptr;
        if (!unitClass)
            continue;
        auto other = rt::make<CityOtherRole>(unitClass, record, this);
        mapField_->addUnit(other);
        // A draw of 0.5 for each axis gives x = 100 + 512 = 612 and y = 500 + 50 = 550.
        other->setX(OTHERS_LEFT + host.random() * OTHERS_SPAN_X);
        other->setY(OTHERS_TOP + host.random() * OTHERS_SPAN_Y);
        m_vtUnits.push_back(other);
    }
}

// stopSorting() builds its own handler to remove this one, so both must name the same object and
// method.
void PrimaryCity::startSorting() {
    orvane::EnterFrame::Instance().add(orvane::handler(this, &PrimaryCity::sortStep));
}

void PrimaryCity::stopSorting() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &PrimaryCity::sortStep));
}

// Sorting may run while no map field stands, for instance after a failed load.
void PrimaryCity::sortStep() {
    if (mapField_)
        mapField_->sortUnits();
}

void PrimaryCity::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK)
        _onClick(event);
}

void PrimaryCity::_onClick(rt::MouseEvent& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    // The tap may land on a nested child of a player, so the parents are climbed until a
    // CityOtherRole is found.
    for (rt::DisplayObject* at = target; at; at = at->parent()) {
        if (auto* other = dynamic_cast<CityOtherRole*>(at)) {
            if (mcShowUserInfo) {
                mcShowUserInfo->setData(other->RoleAndBeastVO());
                // The player's own origin is converted to global coordinates, since the map it
                // stands on scrolls with the camera.
                rt::Point origin = other->localToGlobal({0, 0});
                mcShowUserInfo->moveTo(origin.x, origin.y);
                mcShowUserInfo->show();
            }
            return;
        }
    }
    if (!mcShowUserInfo || !mcShowUserInfo->visible())
        return;
    // Reached only for taps outside the other players. A tap inside the bubble opens the windows
    // for its record, and either way the bubble then closes.
    if (mcShowUserInfo->skin() && mcShowUserInfo->skin()->contains(target))
        openRoleWindows(mcShowUserInfo->data());
    mcShowUserInfo->hide();
}

void PrimaryCity::openRoleWindows(const rt::Ref<RoleAndBeastsVO>& record) {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<RoleModule>(rt::Value(record))));
}

void PrimaryCity::_releaseSkin() {
    stopSorting();
    orvane::OrvaneFactory::GBC().removeEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                     rt::listener(this, &PrimaryCity::onSwitchMainMenus));
    for (const rt::Ref<CityUnit>& unit : m_vtUnits)
        unit->dispose();
    // A city released while hidden has an empty unit list, so the role is reached through its own
    // reference.
    if (m_primaryRole)
        m_primaryRole->dispose();
    m_vtUnits.clear();
    m_primaryRole = nullptr;
    if (m_cameraMap)
        m_cameraMap->dispose();
    m_cameraMap = nullptr;
    dropMapField();
    BaseComponent::_releaseSkin();
}

} // namespace game
