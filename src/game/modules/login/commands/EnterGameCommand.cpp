/*
 * Turns the server's answer to a start request into a running game. The answer is read from the
 * login model, not from the command's own data, and is spread over the main, bag and guide models.
 * The role's guide key points then decide between the tutorial battle and the hub, and at the end
 * the role is reported to the platform.
 */
#include "game/modules/login/commands/EnterGameCommand.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/platform/Platform.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/commands/StartRookieGuideBattleCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void EnterGameCommand::declare(rt::Describer<EnterGameCommand>& d) {
    orvane::inject(d, "loginModel", &EnterGameCommand::loginModel);
}

// Looks for the tutorial battle's key point among those the role has reached, comparing each one
// as text. A value that is no array, such as null for a role without any, counts as not passed.
bool EnterGameCommand::passedRookieBattle(const rt::Value& keyPoints) {
    if (!keyPoints.isArray())
        return false;
    for (std::size_t i = 0; i < keyPoints.size(); ++i)
        if (keyPoints[i].toString() == LoginModel::ROOKIE_BATTLE_KEY_POINT)
            return true;
    return false;
}

// Gathers what the platform is told about the role. Gaps get neutral values instead of stopping
// the report: no role gives id 0 and an empty name, and no login result or user gives vip 0. Any
// isSVIP other than 0 is sent as 1.
rt::Value EnterGameCommand::roleReport(const LoginModel& model, const StartGameVO& answer) {
    rt::Value report = rt::Value::object();
    const rt::Ref<RoleVO>& role = answer.roleVO;
    report.set("roleId", role ? role->id : 0);
    report.set("roleName", role ? role->name : std::string());
    report.set("zoneId", ZONE_ID);
    report.set("zoneName", model.getLastServer()["name"].toString());
    const rt::Ref<LoginResultVO>& login = model.loginResult();
    bool vip = login && login->userVO && login->userVO->isSVIP != 0;
    report.set("vip", vip ? 1 : 0);
    report.set("partyName", PARTY_NAME);
    return report;
}

void EnterGameCommand::execute(const rt::Value& data) {
    // Without an answer no model is touched and nothing opens; just the base class's execute runs.
    if (rt::Ref<StartGameVO> answer = loginModel->startGameVO()) {
        // The three models are filled before anything opens, so that the battle or the hub finds
        // this role's data in place.
        fillMainModel(*answer);
        fillBag(*answer);
        fillKeyPoints(*answer);
        enterTutorialOrHub(*answer);
        reportRole(*answer);
    }
    SimpleCommand::execute(data);
}

void EnterGameCommand::fillMainModel(const StartGameVO& answer) {
    rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
    const rt::Ref<LoginResultVO>& login = loginModel->loginResult();
    main->setUserVO(login ? login->userVO : nullptr);
    main->setCurrentRoleVO(answer.roleVO);
    main->setBeasts(answer.beasts);
    main->setLoginRewardIndex(answer.loginGiftId);
    main->setLoginNextTime(answer.loginGiftTime);
}

void EnterGameCommand::fillBag(const StartGameVO& answer) {
    orvane::MVCCharge::Instance().fetchSingleton<BagModel>()->setBagData(answer.bagDataVO);
}

// The guide model gets its list at every entry, and an empty one when there is no role or its key
// points are no array.
void EnterGameCommand::fillKeyPoints(const StartGameVO& answer) {
    std::vector<std::string> names;
    const rt::Value keyPoints = answer.roleVO ? answer.roleVO->guideKeyPoints : rt::Value(nullptr);
    for (std::size_t i = 0; keyPoints.isArray() && i < keyPoints.size(); ++i)
        names.push_back(keyPoints[i].toString());
    orvane::MVCCharge::Instance().fetchSingleton<RookieGuideModel>()->setKeyPointsCompleted(std::move(names));
}

void EnterGameCommand::enterTutorialOrHub(const StartGameVO& answer) {
    // A missing role takes the same way as one that has not passed the battle: the tutorial starts
    // and the hub is not opened here.
    if (!answer.roleVO || !passedRookieBattle(answer.roleVO->guideKeyPoints)) {
        sendCommand<StartRookieGuideBattleCommand>();
        return;
    }
    openHub();
}

void EnterGameCommand::openHub() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<MainModule>()));
}

void EnterGameCommand::reportRole(const StartGameVO& answer) {
    Platform::Instance().onEnterGame(roleReport(*loginModel.lock(), answer));
}

} // namespace game
