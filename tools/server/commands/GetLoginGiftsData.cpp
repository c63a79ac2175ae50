/*
 * Reports the gift and its due time from the role without claiming or changing anything. The null
 * fields keep the shape of the record that GameStart fills completely.
 */
#include "tools/server/commands/GetLoginGiftsData.h"

#include "tools/server/Wire.h"

namespace practice {

Reply GetLoginGiftsData::handleRole(InPlay& play) const {
    return Reply::of(
        Wire::record("StartGameVO", {
                                        {"roleVO", nullptr},
                                        {"beasts", nullptr},
                                        {"bagDataVO", nullptr},
                                        {"loginGiftId", play.role.loginGiftId},
                                        {"loginGiftTime", RoleRecords::date(play.role.loginGiftDueAt)},
                                    }));
}

} // namespace practice
