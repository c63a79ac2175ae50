/*
 * Registers both fields by name with the runtime and moves the row and the record into place;
 * either may be null.
 */
#include "game/modules/wudishouxue/models/vo/WudishouxueLevelVO.h"

namespace game {

void WudishouxueLevelVO::declare(rt::Describer<WudishouxueLevelVO>& d) {
    d.variable("cdata", &WudishouxueLevelVO::cdata);
    d.variable("stateData", &WudishouxueLevelVO::stateData);
}

WudishouxueLevelVO::WudishouxueLevelVO(rt::Ref<CwudishouxueVo> row, rt::Ref<WudishouxueVO> state)
    : cdata(std::move(row)), stateData(std::move(state)) {}

} // namespace game
