#pragma once
// One row of the gold, level or fighting ranking as the client numbers it: the ranked role with
// its beasts, the rank shown on the row and the kind of the ranking. Kept on the client only.

#include "game/service/vo/UnitVOs.h"

namespace game {

class RankAndSortVO : public rt::Object {
    RT_CLASS(RankAndSortVO, rt::Object, "game.modules.rank.models.vo")

public:
    RankAndSortVO(rt::Ref<RoleAndBeastsVO> ranked = nullptr, int sort = 0, int type = 0);

    rt::Ref<RoleAndBeastsVO> roleAndBeast;
    /// The rank shown on the row, 1 the best.
    int sort = 0;
    /// 1 gold, 2 level, 3 fighting.
    int type = 0;

    static void declare(rt::Describer<RankAndSortVO>& d);
};

} // namespace game
