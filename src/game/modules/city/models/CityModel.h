#pragma once
// The other players of the city: asks the server for a handful of online roles each time the city
// comes into view, without the waiting overlay, and pushes them as "otherRoles".

#include <vector>

#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class HTTPResponseVO;

class CityModel : public orvane::BaseModel {
    RT_CLASS(CityModel, orvane::BaseModel, "game.modules.city.models")

public:
    /// The number asked for is the integer part of FEWEST + SPREAD x (1 - r): 8 to 14.
    static constexpr int MOST_ASKED = 15;
    static constexpr int SPREAD = 7;

    const std::vector<rt::Ref<RoleAndBeastsVO>>& otherRoles() const { return otherRoles_; }
    /// Sends "GetOnlineUsers" with the number of players wanted.
    void requestOnlineUsers();

    static void declare(rt::Describer<CityModel>& d);

private:
    void onOnlineUsers(const rt::Ref<HTTPResponseVO>& answer);

    std::vector<rt::Ref<RoleAndBeastsVO>> otherRoles_;
};

} // namespace game
