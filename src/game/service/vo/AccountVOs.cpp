/*
 * Describes the account records to the runtime by pairing a property name with the member that
 * holds its value. The name is text kept apart from the C++ member, so renaming a member leaves
 * the described property as it was, while editing the text changes it.
 */
#include "game/service/vo/AccountVOs.h"

namespace game {

void RegUserVO::declare(rt::Describer<RegUserVO>& d) {
    d.variable("userName", &RegUserVO::userName);
    d.variable("passWords", &RegUserVO::passWords);
}

// Lists what UserVO adds; userName and passWords are inherited and declared by RegUserVO. A
// sign-in or heartbeat answer that holds a UserVO therefore has a password field too, and the rule
// against logging it applies there as well.
void UserVO::declare(rt::Describer<UserVO>& d) {
    d.variable("userId", &UserVO::userId);
    d.variable("diamond", &UserVO::diamond);
    d.variable("defaultRoleId", &UserVO::defaultRoleId);
    d.variable("isSVIP", &UserVO::isSVIP);
    d.variable("rechargeSum", &UserVO::rechargeSum);
    d.variable("firstRechargeGifts", &UserVO::firstRechargeGifts);
    d.variable("svipRechargeFreediamond", &UserVO::svipRechargeFreediamond);
}

void PlatformLoginVO::declare(rt::Describer<PlatformLoginVO>& d) {
    d.variable("userId", &PlatformLoginVO::userId);
    d.variable("type", &PlatformLoginVO::type);
    d.variable("remark", &PlatformLoginVO::remark);
}

void LoginResultVO::declare(rt::Describer<LoginResultVO>& d) {
    d.variable("userVO", &LoginResultVO::userVO);
    d.variable("roles", &LoginResultVO::roles);
}

void CreateRoleVO::declare(rt::Describer<CreateRoleVO>& d) {
    d.variable("name", &CreateRoleVO::name);
    d.variable("unitId", &CreateRoleVO::unitId);
}

// The beasts member starts as null, not as an empty list, so check it before walking it.
void StartGameVO::declare(rt::Describer<StartGameVO>& d) {
    d.variable("roleVO", &StartGameVO::roleVO);
    d.variable("beasts", &StartGameVO::beasts);
    d.variable("bagDataVO", &StartGameVO::bagDataVO);
    d.variable("loginGiftId", &StartGameVO::loginGiftId);
    d.variable("loginGiftTime", &StartGameVO::loginGiftTime);
}

void HeartbeatVO::declare(rt::Describer<HeartbeatVO>& d) {
    d.variable("serverTime", &HeartbeatVO::serverTime);
    d.variable("user", &HeartbeatVO::user);
    d.variable("news", &HeartbeatVO::news);
}

} // namespace game
