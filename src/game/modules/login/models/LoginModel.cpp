#include "game/modules/login/models/LoginModel.h"

#include <algorithm>

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/commands/StartUpCommand.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/LoginLanguage.h"
#include "game/modules/login/commands/LoginCommands.h"
#include "game/modules/login/commands/StartGameCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/host/Host.h"
#include "runtime/store/SecretStore.h"

namespace game {
namespace {

/// A zone as the configuration lists it: a name, an address and a port. A stored entry of any
/// other shape (a damaged file) is not one, and the configuration's first zone stands instead.
bool isServerEntry(const rt::Value& entry) {
    if (!entry.isObject())
        return false;
    const rt::Value& ip = entry["ip"];
    const rt::Value& port = entry["port"];
    return entry["name"].isString() && ip.isString() && !ip.asString()->empty() &&
           (port.isString() || port.isNumber());
}

} // namespace

void LoginModel::declare(rt::Describer<LoginModel>& d) {
    orvane::inject(d, "configModel", &LoginModel::configModel);
}

int LoginModel::classOfSlot(int index) {
    static constexpr int classes[CLASS_COUNT] = {WARRIOR_CLASS, ARCHER_CLASS, MAGE_CLASS};
    return index >= 0 && index < CLASS_COUNT ? classes[index] : 0;
}

int LoginModel::slotOfClass(int cunitId) {
    for (int i = 0; i < CLASS_COUNT; ++i)
        if (classOfSlot(i) == cunitId)
            return i;
    return -1;
}

rt::Value LoginModel::roles() const {
    if (loginResult_ && loginResult_->roles.isArray())
        return loginResult_->roles;
    return rt::Value::array();
}

void LoginModel::requestLogin(const std::string& ip, const std::string& port, const std::string& userName,
                              const std::string& password) {
    HTTPSevice& service = HTTPSevice::Instance();
    service.setHttpHost(StartUpCommand::gatewayOf(ip, port));
    auto callback = ResponseCallBack::of(this, &LoginModel::onLoginAnswer);
    Platform& platform = Platform::Instance();
    if (platform.platformUserId()) {
        auto record = rt::make<PlatformLoginVO>();
        record->userId = *platform.platformUserId();
        record->type = platform.current();
        record->remark = platform.platformInfo().value_or("");
        service.send(HTTPCommands::platformLogin, rt::Value(record), callback, LoadingType::WAITTING);
        return;
    }
    auto record = rt::make<RegUserVO>();
    record->userName = userName;
    record->passWords = password;
    typedPassword_ = password;
    service.send(HTTPCommands::requestLogin, rt::Value(record), callback, LoadingType::WAITTING);
}

void LoginModel::onLoginAnswer(const rt::Ref<HTTPResponseVO>& response) {
    sendCommand<LoginResultCommand>(rt::Value(response));
}

void LoginModel::requestStartGame(const rt::Ref<RoleVO>& role) {
    auto record = rt::make<IntVO>();
    record->value = role ? role->roleId : 0;
    HTTPSevice::Instance().send(HTTPCommands::requestGameStart, rt::Value(record),
                                ResponseCallBack::of(this, &LoginModel::onStartGameAnswer));
    startPending_ = true;
    showStartCover();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &LoginModel::watchStart));
}

void LoginModel::showStartCover() {
    sendCommand<ShowLoadingCommand>(
        rt::Value(rt::make<LoadingVO>(0, 1, START_COVER_URL, "", std::string(LoadingType::COVER_WAITING))));
}

void LoginModel::onStartGameAnswer(const rt::Ref<HTTPResponseVO>& response) {
    // An answer that comes after the road gave up (a retried request) enters nothing.
    if (!startPending_)
        return;
    stopWatchingStart();
    if (!response || response->state != 0 || !response->data.as<StartGameVO>())
        takeStartCoverDown();
    sendCommand<StartGameCommand>(rt::Value(response));
}

// The game start is silent: an answer of another state reaches no callback, and a failed
// transport or an answer that cannot be read raises no alert. Each frame the road looks whether
// its request is still out; once it is not and no answer came, the cover goes and the player is
// told.
void LoginModel::watchStart(const orvane::Arguments&) {
    if (!startPending_ || HTTPSevice::Instance().isAwaiting(HTTPCommands::requestGameStart))
        return;
    bool transportFailed = HTTPSevice::Instance().requestsForRetry() > 0;
    // A state of the server has its own box from the error command already; an answer that could
    // not be read has none.
    bool toldAlready = orvane::MsgBox::numChildren() > 0;
    stopWatchingStart();
    takeStartCoverDown();
    if (transportFailed || !toldAlready)
        orvane::MsgBox::alert(Language::getDisplayText(LoginLanguage::START_FAILED),
                              Language::getDisplayText(LangKeyWords::NET_ERROR));
}

void LoginModel::stopWatchingStart() {
    startPending_ = false;
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &LoginModel::watchStart));
}

void LoginModel::takeStartCoverDown() {
    sendCommand<ShowLoadingCommand>(nullptr);
}

void LoginModel::requestCreateRole(const rt::Ref<CreateRoleVO>& record) {
    HTTPSevice::Instance().send(HTTPCommands::requestRoleCreate, rt::Value(record),
                                ResponseCallBack::of(this, &LoginModel::onRoleCreated),
                                LoadingType::WAITTING);
}

void LoginModel::onRoleCreated(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<RoleVO> role = response ? response->data.as<RoleVO>() : nullptr;
    if (!role || !loginResult_)
        return;
    if (!loginResult_->roles.isArray())
        loginResult_->roles = rt::Value::array();
    loginResult_->roles.push(rt::Value(role));
    newRoleCUnitID_ = role->cunitId;
    sendCommand<RoleCreateSuccessCommand>();
}

void LoginModel::requestDeleteRole(const rt::Ref<RoleVO>& role) {
    auto record = rt::make<IntVO>();
    record->value = role ? role->roleId : 0;
    HTTPSevice::Instance().send(HTTPCommands::requestRoleDelete, rt::Value(record),
                                ResponseCallBack::of(this, &LoginModel::onRoleDeleted),
                                LoadingType::WAITTING);
}

void LoginModel::onRoleDeleted(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<IntVO> deleted = response ? response->data.as<IntVO>() : nullptr;
    if (!deleted || !loginResult_ || !loginResult_->roles.isArray())
        return;
    removeFirstRole(loginResult_->roles, deleted->value);
    sendCommand<RefreshRolesDataCommond>();
    QBubbleText::createSimple(Language::getDisplayText(LoginLanguage::ROLE_DELETED));
}

bool LoginModel::removeFirstRole(rt::Value& roles, int roleId) {
    rt::ValueArray* array = roles.asArray();
    if (!array)
        return false;
    std::vector<rt::Value>& list = array->dense;
    auto at = std::find_if(list.begin(), list.end(), [roleId](const rt::Value& entry) {
        rt::Ref<RoleVO> role = entry.as<RoleVO>();
        return role && role->roleId == roleId;
    });
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

void LoginModel::restoreLoginInfoToLocal() {
    if (!loginResult_ || !loginResult_->userVO)
        return;
    const rt::Ref<UserVO>& user = loginResult_->userVO;
    rt::Ref<UserVO> stored = rt::copyOf(user);
    stored->passWords.clear();
    orvane::Cookies::write(LOGIN_INFO_KEY, rt::Value(stored), USER_FILE);
    // A server that keeps the password to itself answers the record without it.
    rememberPassword(user->passWords.empty() ? typedPassword_ : user->passWords);
    typedPassword_.clear();
}

void LoginModel::rememberPassword(const std::string& password) {
    rt::SecretStore& secrets = rt::Host::current().secrets();
    if (password.empty())
        secrets.erase(SECRET_KEY);
    else
        secrets.save(SECRET_KEY, password);
}

rt::Ref<UserVO> LoginModel::readLoginInfo(std::string* clearPassword) {
    rt::Ref<UserVO> record = orvane::Cookies::read(LOGIN_INFO_KEY, USER_FILE).as<UserVO>();
    if (!record || record->passWords.empty())
        return record;
    // A record of an older run still carries the password in the clear: the password goes to the
    // secret store and the record is written again without it.
    if (clearPassword)
        *clearPassword = record->passWords;
    rememberPassword(record->passWords);
    record->passWords.clear();
    orvane::Cookies::write(LOGIN_INFO_KEY, rt::Value(record), USER_FILE);
    return record;
}

rt::Value LoginModel::getLastServer() const {
    rt::Value stored = orvane::Cookies::read(LAST_SERVER_KEY, SERVER_FILE);
    if (isServerEntry(stored))
        return stored;
    rt::Ref<ConfigModel> config = configModel.lock();
    if (config && config->servers().isArray() && config->servers().size() > 0)
        return config->servers()[0];
    return nullptr;
}

void LoginModel::dispose() {
    stopWatchingStart();
    loginResult_ = nullptr;
    startGameVO_ = nullptr;
    typedPassword_.clear();
    BaseModel::dispose();
}

} // namespace game
