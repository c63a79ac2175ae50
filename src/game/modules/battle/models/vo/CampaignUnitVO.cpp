/*
 * Numbers placed enemies from one process-wide counter that starts at 1.
 */
#include "game/modules/battle/models/vo/CampaignUnitVO.h"

namespace game {

int CampaignUnitVO::nextId() {
    static int counter = 0;
    return ++counter;
}

} // namespace game
