#pragma once
// The records of the account: sign-in by name or through a store channel, the roles of an account,
// the start of a game and the heartbeat.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/core/Describe.h"

namespace game {

/// An account's name and password, as the sign-in sends them.
class RegUserVO : public AMF3VO {
    RT_CLASS(RegUserVO, AMF3VO, "game.service.vo")

public:
    std::string userName;
    /// Never written to a log.
    std::string passWords;

    static void declare(rt::Describer<RegUserVO>& d);
};

/// The account as the server knows it.
class UserVO : public RegUserVO {
    RT_CLASS(UserVO, RegUserVO, "game.service.vo")

public:
    /// Not read by the client.
    int userId = 0;
    int diamond = 0;
    /// The role preselected in the role choice.
    int defaultRoleId = 0;
    /// 1 for a super VIP, 0 otherwise.
    int isSVIP = 0;
    /// Total recharged; read with firstRechargeGifts by the count-downs.
    int rechargeSum = 0;
    /// The first-recharge gift: 1 claimable, 2 claimed.
    int firstRechargeGifts = 0;
    /// Free diamonds of the super-VIP gift now available.
    int svipRechargeFreediamond = 0;

    static void declare(rt::Describer<UserVO>& d);
};

/// A sign-in through a store channel's account service.
class PlatformLoginVO : public AMF3VO {
    RT_CLASS(PlatformLoginVO, AMF3VO, "game.service.vo")

public:
    /// The user id that the channel gave.
    std::string userId;
    /// The platform type.
    std::string type;
    /// The channel's extra user information.
    std::string remark;

    static void declare(rt::Describer<PlatformLoginVO>& d);
};

/// The answer to a sign-in: the account and its roles.
class LoginResultVO : public AMF3VO {
    RT_CLASS(LoginResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<UserVO> userVO;
    /// The account's roles (RoleVO).
    rt::Value roles = nullptr;

    static void declare(rt::Describer<LoginResultVO>& d);
};

/// A new role's name and kind.
class CreateRoleVO : public AMF3VO {
    RT_CLASS(CreateRoleVO, AMF3VO, "game.service.vo")

public:
    std::string name;
    /// The unit table id of the chosen role kind.
    int unitId = 0;

    static void declare(rt::Describer<CreateRoleVO>& d);
};

/// Everything the game needs of the role that enters it.
class StartGameVO : public AMF3VO {
    RT_CLASS(StartGameVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<RoleVO> roleVO;
    /// The role's beasts (UnitVO).
    rt::Value beasts = nullptr;
    rt::Ref<BagDataVO> bagDataVO;
    /// The login gift now due (login-gift table id).
    int loginGiftId = 0;
    /// When that gift may be claimed.
    rt::Value loginGiftTime = nullptr;

    static void declare(rt::Describer<StartGameVO>& d);
};

/// The heartbeat's answer: the server clock, the account and the news.
class HeartbeatVO : public AMF3VO {
    RT_CLASS(HeartbeatVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<DateVO> serverTime;
    /// The account's current record, or null.
    rt::Ref<UserVO> user;
    /// One news item: a language id followed by its arguments.
    rt::Value news = nullptr;

    static void declare(rt::Describer<HeartbeatVO>& d);
};

} // namespace game
