/*
 * Pairs a stage's server record with its table row.
 */
#include "game/modules/campaign/models/vo/StageItemVO.h"

namespace game {

void StageItemVO::declare(rt::Describer<StageItemVO>& d) {
    d.variable("data", &StageItemVO::data);
    d.variable("cdata", &StageItemVO::cdata);
}

StageItemVO::StageItemVO(rt::Ref<StageVO> record, rt::Ref<CStageVo> row)
    : data(std::move(record)), cdata(std::move(row)) {}

// Without a record the answer is -2, below STATE_NEW (-1), so locked() is true.
int StageItemVO::state() const {
    return data ? data->state : STATE_LOCKED;
}

} // namespace game
