/*
 * Holds a ranked role together with the number and kind given to its row, and registers these
 * three fields by name; the constructor's defaults make an empty row.
 */
#include "game/modules/rank/models/vo/RankAndSortVO.h"

namespace game {

void RankAndSortVO::declare(rt::Describer<RankAndSortVO>& d) {
    d.variable("roleAndBeast", &RankAndSortVO::roleAndBeast);
    d.variable("sort", &RankAndSortVO::sort);
    d.variable("type", &RankAndSortVO::type);
}

RankAndSortVO::RankAndSortVO(rt::Ref<RoleAndBeastsVO> ranked, int sort, int type)
    : roleAndBeast(std::move(ranked)), sort(sort), type(type) {}

} // namespace game
