/*
 * Asks for a varying number of online players and keeps the answer until the next one. The binding
 * is pushed after every answer, so its listeners also hear of an empty list.
 */
#include "game/modules/city/models/CityModel.h"

#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/Envelopes.h"
#include "runtime/host/Host.h"

namespace game {

void CityModel::declare(rt::Describer<CityModel>& d) {
    d.accessor("otherRoles", &CityModel::otherRoles);
}

void CityModel::requestOnlineUsers() {
    auto count = rt::make<IntVO>();
    // With a random value of 0.5 this is 15 - 3.5 = 11.5, sent as 11.
    count->value = rt::toInt(MOST_ASKED - SPREAD * rt::Host::current().random());
    HTTPSevice::Instance().send(HTTPCommands::GetOnlineUsers, rt::Value(count),
                                HTTPSevice::CallBack::of(this, &CityModel::onOnlineUsers));
}

void CityModel::onOnlineUsers(const rt::Ref<HTTPResponseVO>& answer) {
    // Cleared first, so a missing or unreadable answer leaves no players; entries of another type
    // are skipped.
    otherRoles_.clear();
    if (rt::Ref<ArrayVO> list = answer ? answer->data.as<ArrayVO>() : nullptr) {
        if (rt::ValueArray* roles = list->value.asArray())
            for (const rt::Value& entry : roles->dense)
                if (rt::Ref<RoleAndBeastsVO> record = entry.as<RoleAndBeastsVO>())
                    otherRoles_.push_back(record);
    }
    uploadBinding("otherRoles");
}

} // namespace game
